/*
 * Owns descriptors through a move-only wrapper that closes them on reset and on destruction, and
 * gives the bus blocking socket helpers. connectTo opens a Unix stream socket with both timeouts
 * set, readExact and writeAll loop over partial transfers and retry on EINTR, and peerIsSameUser
 * compares the peer's credentials with the effective uid.
 */
#include "platform/winmsg/winmsg_socket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pk::winmsg {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        reset(other.release());
    }
    return *this;
}

int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::reset(int fd) {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
}

bool setSocketTimeouts(int fd, std::chrono::milliseconds timeout) {
    // A zero or negative timeout becomes 1 ms, because a zero timeval means no timeout at all. For
    // example, 1500 ms gives 1 s and 500000 µs.
    const auto ms = timeout.count() > 0 ? timeout.count() : 1;
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(ms / 1000);
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    return setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0 &&
           setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0;
}

bool peerIsSameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    // A failed query or a short credential struct counts as a different user.
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) {
        return false;
    }
    return cred.uid == geteuid();
}

UniqueFd connectTo(const std::string& path, std::chrono::milliseconds timeout) {
    sockaddr_un addr{};
    // The path and its terminating NUL must both fit in sun_path.
    if (path.empty() || path.size() >= sizeof addr.sun_path) {
        return {};
    }
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid() || !setSocketTimeouts(fd.get(), timeout)) {
        return {};
    }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int rc = 0;
    do {
        rc = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? std::move(fd) : UniqueFd();
}

bool readExact(int fd, std::string& out, size_t size) {
    out.resize(size);
    size_t done = 0;
    while (done < size) {
        // A timeout makes recv fail and returns false just like end of stream. out then keeps its
        // requested size, with only the bytes received so far filled.
        const ssize_t n = ::recv(fd, out.data() + done, size - done, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool writeAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE.
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace pk::winmsg
