#pragma once
// The fuzz input as a file: one memory-backed descriptor, rewritten for every input, reachable
// by name through /proc so the readers open it like any other file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzinput {

inline std::string asFile(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("pk-fuzz", 0);
    if (fd < 0 || ftruncate(fd, 0) != 0)
        return {};
    for (size_t done = 0; done < size;) {
        ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0)
            return {};
        done += static_cast<size_t>(n);
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace fuzzinput
