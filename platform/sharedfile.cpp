/*
 * Wraps one POSIX descriptor per SharedFile and keeps the table files' sharing rule with flock.
 * Writers take an exclusive non-blocking lock, and openShared falls back to an unlocked read-only
 * descriptor when that fails. Moves hand the descriptor over and leave the source closed; close
 * frees the descriptor and with it the lock. readAt and writeAt use pread and pwrite, so they
 * neither use nor move a file offset.
 */
#include "platform/sharedfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace pk {

std::string systemErrorText(int code) {
    return std::strerror(code);
}

FileError lastFileError() {
    int code = errno;
    return {code, systemErrorText(code)};
}

SharedFile::~SharedFile() {
    close();
}

// The source is left at -1, so its destructor closes nothing.
SharedFile::SharedFile(SharedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), readonly_(std::exchange(other.readonly_, false)) {}

SharedFile& SharedFile::operator=(SharedFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        readonly_ = std::exchange(other.readonly_, false);
    }
    return *this;
}

bool SharedFile::openLocked(const std::string& path, int flags, FileError& error) {
    // Closing first means a failed open leaves the object closed rather than still holding the
    // previous file.
    close();
    // O_CLOEXEC keeps the descriptor, and so the lock, from living on in spawned programs; mode
    // 0666 only matters with O_CREAT and is reduced by the umask.
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = lastFileError();
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A held lock becomes kSharingViolation with the EWOULDBLOCK text, so callers can tell it
        // from other failures. errno is read before ::close, which could overwrite it.
        error = errno == EWOULDBLOCK ? FileError{kSharingViolation, systemErrorText(EWOULDBLOCK)}
                                     : lastFileError();
        ::close(fd);
        return false;
    }
    fd_ = fd;
    readonly_ = false;
    return true;
}

bool SharedFile::openReadWrite(const std::string& path, FileError& error) {
    return openLocked(path, O_RDWR, error);
}

bool SharedFile::create(const std::string& path, FileError& error) {
    // Truncate only once the lock is ours, so a file held elsewhere keeps its bytes.
    if (!openLocked(path, O_RDWR | O_CREAT, error)) {
        return false;
    }
    if (::ftruncate(fd_, 0) != 0) {
        error = lastFileError();
        close();
        return false;
    }
    return true;
}

// No lock is taken or tested, so this succeeds while another opener holds the write lock.
bool SharedFile::openReadOnly(const std::string& path, FileError& error) {
    close();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = lastFileError();
        return false;
    }
    fd_ = fd;
    readonly_ = true;
    return true;
}

bool SharedFile::openShared(const std::string& path, FileError& error) {
    // openReadOnly runs only after openReadWrite failed and writes error only on its own failure.
    // On a read-only success, error may still hold the first attempt's sharing violation.
    return openReadWrite(path, error) || openReadOnly(path, error);
}

void SharedFile::close() {
    if (fd_ >= 0) {
        ::close(fd_);  // also releases the lock of this open file description
    }
    fd_ = -1;
    readonly_ = false;
}

bool SharedFile::readAt(uint64_t offset, void* buffer, size_t count, size_t& got,
                        FileError& error) const {
    got = 0;
    auto* out = static_cast<char*>(buffer);
    // pread may return fewer bytes than asked, so it loops. EINTR retries, and 0 means end of
    // file; for example, 100 bytes at offset 950 of a 1000-byte file give got 50 and true.
    while (got < count) {
        ssize_t n = ::pread(fd_, out + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = lastFileError();
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    return true;
}

bool SharedFile::writeAt(uint64_t offset, const void* buffer, size_t count, FileError& error) {
    // A read-only descriptor is refused with EBADF before pwrite is tried.
    if (readonly_) {
        error = {EBADF, systemErrorText(EBADF)};
        return false;
    }
    const auto* in = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(fd_, in + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A zero-byte write would make no progress and loop forever, so it ends the call as EIO.
        if (n <= 0) {
            error = n < 0 ? lastFileError() : FileError{EIO, systemErrorText(EIO)};
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SharedFile::size(uint64_t& bytes, FileError& error) const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        error = lastFileError();
        return false;
    }
    bytes = static_cast<uint64_t>(st.st_size);
    return true;
}

bool SharedFile::truncate(uint64_t bytes, FileError& error) {
    if (readonly_) {
        error = {EBADF, systemErrorText(EBADF)};
        return false;
    }
    if (::ftruncate(fd_, static_cast<off_t>(bytes)) != 0) {
        error = lastFileError();
        return false;
    }
    return true;
}

}  // namespace pk
