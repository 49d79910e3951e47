// The plain cost the analysis is measured against: open each file, read the bytes the tag and
// stream readers need (a VBR MP3 to its end), close. Usage: media_read_baseline FOLDER [passes]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/media/bench_files.h"

namespace {

std::vector<uint8_t> gBuf(1 << 20);

int64_t readRange(int fd, int64_t offset, int64_t length) {
    int64_t done = 0;
    while (done < length) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(length - done, gBuf.size()));
        const ssize_t n = pread(fd, gBuf.data(), want, offset + done);
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

bool endsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}

// ID3v2 tag, then the first 10 KiB of frames or (VBR) all of them, then the ID3v1 tag.
void readMp3(int fd, int64_t size) {
    uint8_t head[10] = {};
    if (pread(fd, head, sizeof head, 0) != 10)
        return;
    int64_t start = 0;
    if (std::memcmp(head, "ID3", 3) == 0) {
        start = 10 + ((head[6] & 0x7F) << 21 | (head[7] & 0x7F) << 14 | (head[8] & 0x7F) << 7 |
                      (head[9] & 0x7F));
        readRange(fd, 0, start);
    }
    const int64_t first = readRange(fd, start, std::min<int64_t>(10240, size - start));
    const bool vbr =
        std::search(gBuf.begin(), gBuf.begin() + first, "Xing", "Xing" + 4) != gBuf.begin() + first;
    if (vbr)
        readRange(fd, start + first, size - start - first);
    readRange(fd, std::max<int64_t>(0, size - 128), 128);
}

// The header part every other format's readers look at.
void readHeaderPart(int fd, int64_t size, int64_t length) {
    readRange(fd, 0, std::min(size, length));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [passes]\n", argv[0]);
        return 2;
    }
    const auto files = benchmedia::listFiles(argv[1]);
    const int passes = argc > 2 ? std::atoi(argv[2]) : 3;
    benchmedia::measure("baseline", files, passes, [](const std::string& file) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        const int64_t size = lseek(fd, 0, SEEK_END);
        if (endsWith(file, ".mp3")) {
            readMp3(fd, size);
        } else {
            readHeaderPart(fd, size, 8192);
        }
        close(fd);
    });
    return 0;
}
