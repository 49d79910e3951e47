/*
 * Copies a regular file to a path that must not yet exist, through raw descriptors wrapped so that
 * each is closed once. Blocks of 1 MiB are read and written until end of file, and a cancel flag
 * is checked before each read. The source's times are then set on the target. Any failure removes
 * the target and reports the system's error text.
 */
#include "platform/filecopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace pk {

namespace {

constexpr size_t kBlock = 1 << 20;

class Fd {
  public:
    explicit Fd(int fd) : ffd(fd) {}
    ~Fd() {
        if (ffd >= 0) {
            ::close(ffd);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return ffd; }
    // Marks the descriptor closed before closing it, so the destructor does not close it a second
    // time.
    bool close() {
        const int fd = ffd;
        ffd = -1;
        return ::close(fd) == 0;
    }

  private:
    int ffd;
};

bool schreiben(int fd, const char* daten, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, daten, n);
        if (w < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes is treated as a failure, so the loop cannot spin.
        if (w <= 0) {
            return false;
        }
        daten += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool kopieren(int von, int nach, const std::atomic<bool>* abbrechen) {
    std::vector<char> puffer(kBlock);
    for (;;) {
        if (abbrechen != nullptr && abbrechen->load()) {
            errno = ECANCELED;
            return false;
        }
        const ssize_t n = ::read(von, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n == 0;
        }
        if (!schreiben(nach, puffer.data(), static_cast<size_t>(n))) {
            return false;
        }
    }
}

}  // namespace

bool dateikopieren(const std::string& quelle, const std::string& ziel, std::string& fehler,
                   const std::atomic<bool>* abbrechen) {
    Fd von(::open(quelle.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (von.get() < 0 || ::fstat(von.get(), &st) != 0) {
        fehler = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        // Any non-regular file, not only a folder, is reported with this text.
        fehler = std::strerror(EISDIR);
        return false;
    }
    // O_EXCL makes open fail when `ziel` exists, so no file is ever replaced.
    Fd nach(::open(ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777));
    if (nach.get() < 0) {
        fehler = std::strerror(errno);
        return false;
    }
    const struct timespec zeiten[2] = {st.st_atim, st.st_mtim};
    const bool ok =
        kopieren(von.get(), nach.get(), abbrechen) && ::futimens(nach.get(), zeiten) == 0;
    // Saved because closing the target may change errno before the text is built.
    const int grund = errno;
    if (!nach.close() || !ok) {
        fehler = std::strerror(ok ? errno : grund);
        ::unlink(ziel.c_str());
        return false;
    }
    return true;
}

}  // namespace pk
