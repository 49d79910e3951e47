#include "media/filestream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace pk {

bool fileexists(const std::string& fileName) {
    struct stat st {};
    return ::stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TFileStream::~TFileStream() {
    close();
}

TFileStream::TFileStream(TFileStream&& other) noexcept
    : fFd(std::exchange(other.fFd, -1)),
      fName(std::move(other.fName)),
      fError(std::move(other.fError)) {}

TFileStream& TFileStream::operator=(TFileStream&& other) noexcept {
    if (this != &other) {
        close();
        fFd = std::exchange(other.fFd, -1);
        fName = std::move(other.fName);
        fError = std::move(other.fError);
    }
    return *this;
}

bool TFileStream::fail(const char* what) {
    fError = fName + ": " + what + ": " + std::strerror(errno);
    return false;
}

bool TFileStream::openRead(const std::string& fileName) {
    close();
    fName = fileName;
    fFd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    return fFd >= 0 || fail("open");
}

bool TFileStream::openReadWrite(const std::string& fileName) {
    close();
    fName = fileName;
    fFd = ::open(fileName.c_str(), O_RDWR | O_CLOEXEC);
    return fFd >= 0 || fail("open");
}

bool TFileStream::createNew(const std::string& fileName, mode_t mode) {
    close();
    fName = fileName;
    fFd = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    return fFd >= 0 || fail("create");
}

void TFileStream::close() {
    if (fFd >= 0)
        ::close(fFd);
    fFd = -1;
}

int64_t TFileStream::size() {
    struct stat st {};
    if (::fstat(fFd, &st) != 0) {
        fail("stat");
        return -1;
    }
    return st.st_size;
}

bool TFileStream::seek(int64_t position) {
    return ::lseek(fFd, position, SEEK_SET) == position || fail("seek");
}

int64_t TFileStream::readSome(std::span<uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        ssize_t n = ::read(fFd, buffer.data() + done, buffer.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail("read"), -1;
        if (n == 0)
            break;
        done += size_t(n);
    }
    return int64_t(done);
}

bool TFileStream::readExact(std::span<uint8_t> buffer) {
    int64_t n = readSome(buffer);
    if (n < 0)
        return false;
    if (size_t(n) == buffer.size())
        return true;
    fError = fName + ": read: unexpected end of file";
    return false;
}

bool TFileStream::writeAll(std::span<const uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fFd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("write");
        done += size_t(n);
    }
    return true;
}

bool TFileStream::sync() {
    return ::fsync(fFd) == 0 || fail("sync");
}

}  // namespace pk
