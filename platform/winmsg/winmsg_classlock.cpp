/*
 * Keeps the lock file of a class. lockClass takes an exclusive open-file-description lock and
 * empties the file, publishInstance then writes the instance id as decimal text, and
 * servingInstance reads that id only while some holder keeps the lock. Because the lock ends with
 * its holder, a file left behind by a dead process reads as 0.
 */
#include "platform/winmsg/winmsg_classlock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace pk::winmsg {

namespace {

// Open-file-description locks: released when the holder dies, testable without taking them,
// and in conflict even between two registrations inside one process.
struct flock wholeFile(short type) {
    // Start 0 with a zero length covers the whole file, however far it grows.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

}  // namespace

UniqueFd lockClass(const std::string& path, std::string& error) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.valid()) {
        error = path + ": " + std::strerror(errno);
        return {};
    }
    struct flock lock = wholeFile(F_WRLCK);
    // F_OFD_SETLK does not wait. Failure means another open description holds the lock.
    if (::fcntl(fd.get(), F_OFD_SETLK, &lock) != 0) {
        error = "already served";
        return {};
    }
    // Emptying drops the id of an earlier holder, so the class reads as 0 until publishInstance
    // writes.
    if (::ftruncate(fd.get(), 0) != 0) {
        error = path + ": " + std::strerror(errno);
        return {};
    }
    return fd;
}

bool publishInstance(int lockFd, uint64_t instance) {
    const std::string id = std::to_string(instance);
    return ::pwrite(lockFd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
}

uint64_t servingInstance(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct flock lock = wholeFile(F_RDLCK);
    // The read-lock probe conflicts only with a write lock. F_UNLCK therefore means nobody serves
    // the class.
    if (!fd.valid() || ::fcntl(fd.get(), F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) {
        return 0;
    }
    // A 64-bit id has at most 20 digits. Reading at most 23 bytes leaves the last byte zero.
    char buffer[24] = {};
    const ssize_t n = ::pread(fd.get(), buffer, sizeof buffer - 1, 0);
    uint64_t id = 0;
    // An empty file (n is 0), such as one between lockClass and publishInstance, gives 0.
    if (n <= 0 || std::from_chars(buffer, buffer + n, id).ec != std::errc()) {
        return 0;
    }
    return id;
}

}  // namespace pk::winmsg
