/*
 * Wraps a POSIX descriptor that keeps its own position: reads and writes are pread and pwrite at
 * fPos, and seek only sets fPos. On a stream opened read-only, reads smaller than a block go
 * through a lazily allocated block cache filled from the current position; all other reads go
 * straight to the file. Failures pass through fail(), which records the name, the step and the
 * errno text. TFileStreamBuf adds a larger buffer of its own, keeps that buffer's file offset in
 * fStart, and seeks the TFileStream before each refill.
 */
#include "media/filestream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

TFileStream::TFileStream(TFileStream&& other) noexcept {
    *this = std::move(other);
}

TFileStream& TFileStream::operator=(TFileStream&& other) noexcept {
    if (this != &other) {
        close();
        fFd = std::exchange(other.fFd, -1);
        fName = std::move(other.fName);
        fError = std::move(other.fError);
        fPos = std::exchange(other.fPos, 0);
        fOpenSize = std::exchange(other.fOpenSize, -1);
        fCache = std::move(other.fCache);
        fCacheStart = other.fCacheStart;
        fCacheLength = std::exchange(other.fCacheLength, 0);
    }
    return *this;
}

bool TFileStream::fail(const char* what) {
    // Reads errno as the failed call left it, so it must run before anything else can change
    // errno; returning false allows `call() || fail(...)`.
    fError = fName + ": " + what + ": " + std::strerror(errno);
    return false;
}

// O_NONBLOCK keeps the open of a FIFO without writer (or of a device) from waiting; the mode
// check then refuses it, and a regular file gets blocking reads back.
bool TFileStream::openRegular(const std::string& fileName, int access) {
    close();
    fName = fileName;
    fFd = ::open(fileName.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fFd < 0)
        return fail("open");
    struct stat st {};
    bool ok = ::fstat(fFd, &st) == 0 || fail("stat");
    if (ok && !S_ISREG(st.st_mode)) {
        fError = fName + ": open: not a regular file";
        ok = false;
    }
    // Of the flags F_SETFL changes only O_NONBLOCK was set: clearing them all clears it.
    ok = ok && (::fcntl(fFd, F_SETFL, 0) == 0 || fail("open"));
    if (!ok)
        close();
    // Only read-only streams record a size. Read-write and created streams keep -1, so size() asks
    // the file each time and readSome bypasses the cache, which writeAll never updates.
    fOpenSize = ok && access == O_RDONLY ? st.st_size : -1;
    return ok;
}

bool TFileStream::openRead(const std::string& fileName) {
    return openRegular(fileName, O_RDONLY);
}

bool TFileStream::openReadWrite(const std::string& fileName) {
    return openRegular(fileName, O_RDWR);
}

bool TFileStream::createNew(const std::string& fileName, mode_t mode) {
    close();
    fName = fileName;
    fFd = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    return fFd >= 0 || fail("create");
}

bool TFileStream::createUnnamed(const std::string& folder, mode_t mode) {
    close();
    fName = folder;
    fFd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    return fFd >= 0 || fail("create");
}

void TFileStream::close() {
    if (fFd >= 0)
        ::close(fFd);
    // The cache block and the last error survive a close; zeroing fCacheLength keeps a reopened
    // stream from serving old bytes.
    fFd = -1;
    fPos = 0;
    fOpenSize = -1;
    fCacheLength = 0;
}

int64_t TFileStream::size() {
    if (fOpenSize >= 0)
        return fOpenSize;
    struct stat st {};
    if (::fstat(fFd, &st) != 0) {
        fail("stat");
        return -1;
    }
    return st.st_size;
}

bool TFileStream::seek(int64_t position) {
    // errno is set first so fail() can word the reason. A position past the end is accepted, and
    // reads from it return 0 bytes.
    errno = fFd < 0 ? EBADF : EINVAL;
    if (fFd < 0 || position < 0)
        return fail("seek");
    fPos = position;
    return true;
}

int64_t TFileStream::readDirect(std::span<uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        // The loop retries on EINTR and stops short only at the end of the file.
        ssize_t n = ::pread(fFd, buffer.data() + done, buffer.size() - done, fPos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail("read"), -1;
        if (n == 0)
            break;
        done += size_t(n);
        fPos += n;
    }
    return int64_t(done);
}

bool TFileStream::fillCache() {
    if (!fCache)
        fCache.reset(new uint8_t[kCacheSize]);
    const int64_t start = fPos;
    const int64_t got = readDirect({fCache.get(), kCacheSize});
    // readDirect advanced fPos; it goes back so the block starts where the caller stands, and
    // readCached then advances it by what it copies.
    fPos = start;
    fCacheStart = start;
    fCacheLength = got > 0 ? size_t(got) : 0;
    return got >= 0;
}

int64_t TFileStream::readCached(std::span<uint8_t> buffer) {
    const bool held =
        fPos >= fCacheStart && uint64_t(fPos - fCacheStart) + buffer.size() <= fCacheLength;
    if (!held && !fillCache())
        return -1;
    const size_t offset = size_t(fPos - fCacheStart);
    const size_t n = std::min(buffer.size(), fCacheLength - offset);
    if (n > 0)  // an empty buffer may have no storage at all
        std::memcpy(buffer.data(), fCache.get() + offset, n);
    fPos += int64_t(n);
    return int64_t(n);
}

int64_t TFileStream::readSome(std::span<uint8_t> buffer) {
    if (fOpenSize >= 0 && buffer.size() < kCacheSize)
        return readCached(buffer);
    return readDirect(buffer);
}

bool TFileStream::readExact(std::span<uint8_t> buffer) {
    int64_t n = readSome(buffer);
    if (n < 0)
        return false;
    if (size_t(n) == buffer.size())
        return true;
    // A short count at the end of the file leaves no reason in errno, so the message is set here.
    fError = fName + ": read: unexpected end of file";
    return false;
}

template <typename Bytes>
bool TFileStream::readAllInto(Bytes& bytes) {
    const int64_t length = size();
    if (length < 0 || !seek(0))
        return false;
    // For a read stream, size() is the size at open, so a file that grew since is read only that
    // far, and one that shrank gives a shorter result.
    bytes.resize(static_cast<size_t>(length));
    const int64_t got = readSome({reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()});
    bytes.resize(static_cast<size_t>(std::max<int64_t>(got, 0)));
    return got >= 0;
}

bool TFileStream::readAll(std::string& bytes) {
    return readAllInto(bytes);
}

bool TFileStream::readAll(std::vector<uint8_t>& bytes) {
    return readAllInto(bytes);
}

bool TFileStream::writeAll(std::span<const uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::pwrite(fFd, data.data() + done, data.size() - done, fPos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("write");
        done += size_t(n);
        fPos += n;
    }
    return true;
}

bool TFileStream::sync() {
    return ::fsync(fFd) == 0 || fail("sync");
}

// ---- TFileStreamBuf ----

TFileStreamBuf::TFileStreamBuf(TFileStream& file, size_t bufferSize)
    : fFile(file), fBuffer(std::max<size_t>(bufferSize, 1)) {
    // The empty get area makes the first read call underflow, which starts from the file position
    // taken here.
    fStart = file.position();
    setg(fBuffer.data(), fBuffer.data(), fBuffer.data());
}

TFileStreamBuf::int_type TFileStreamBuf::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    fStart = position();
    setg(fBuffer.data(), fBuffer.data(), fBuffer.data());
    // Other users may have moved the TFileStream's position, so each refill seeks to the block
    // start first. The get area was emptied beforehand, so a failed read leaves position() at
    // fStart.
    if (!fFile.isOpen() || !fFile.seek(fStart))
        return traits_type::eof();
    const int64_t got =
        fFile.readSome({reinterpret_cast<uint8_t*>(fBuffer.data()), fBuffer.size()});
    if (got <= 0)
        return traits_type::eof();
    setg(fBuffer.data(), fBuffer.data(), fBuffer.data() + got);
    return traits_type::to_int_type(*gptr());
}

TFileStreamBuf::pos_type TFileStreamBuf::seekoff(off_type offset, std::ios_base::seekdir dir,
                                                 std::ios_base::openmode which) {
    int64_t base = position();
    if (dir == std::ios_base::beg)
        base = 0;
    if (dir == std::ios_base::end)
        base = fFile.size();
    // -1 is the failure of size(); without this check a positive offset could turn it into a
    // plausible target.
    if (base < 0)
        return pos_type(off_type(-1));
    return seekpos(pos_type(off_type(base + offset)), which);
}

TFileStreamBuf::pos_type TFileStreamBuf::seekpos(pos_type position, std::ios_base::openmode which) {
    const auto target = static_cast<int64_t>(off_type(position));
    if (target < 0 || (which & std::ios_base::in) == 0)
        return pos_type(off_type(-1));
    const int64_t buffered = egptr() - eback();
    // A target inside the buffered block, or at its end, only moves the read pointer. Example:
    // with fStart 8192 and 8192 bytes held, 10000 puts the pointer 1808 bytes in, while 20000
    // empties the buffer and sets fStart to 20000.
    if (target >= fStart && target <= fStart + buffered) {
        setg(eback(), eback() + (target - fStart), egptr());
    } else {
        fStart = target;
        setg(fBuffer.data(), fBuffer.data(), fBuffer.data());
    }
    return position;
}

}  // namespace pk
