/*
 * Reads request frames bit by bit with non-blocking recv and keeps the connections still receiving
 * in a map keyed by descriptor, each with its own deadline. Lookups by a ready descriptor go
 * straight to the entry. Eviction and deadline queries scan every entry.
 */
#include "platform/winmsg/winmsg_connections.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "platform/winmsg/winmsg_frame.h"

namespace pk::winmsg {

ReadProgress readAvailable(RPendingConnection& connection) {
    char chunk[4096];
    for (;;) {
        // Asks for kRequestSize bytes until the header is in, then for the header plus its payload
        // length. A 0 means the header is malformed.
        const size_t need = requestFrameSize(connection.received);
        if (need == 0) {
            return ReadProgress::failed;
        }
        if (connection.received.size() >= need) {
            return ReadProgress::complete;
        }
        // Never reads past the frame, so any bytes after it stay in the socket.
        const size_t want = std::min(sizeof chunk, need - connection.received.size());
        const ssize_t n = ::recv(connection.fd.get(), chunk, want, MSG_DONTWAIT);
        if (n > 0) {
            connection.received.append(chunk, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return ReadProgress::waiting;
        } else {
            return ReadProgress::failed;
        }
    }
}

std::optional<RPendingConnection> PendingConnections::add(RPendingConnection connection) {
    std::optional<RPendingConnection> pushedOut;
    // The oldest entry is the one with the earliest deadline. The emptiness check means a capacity
    // of 0 still admits one connection.
    if (byFd_.size() >= capacity_ && !byFd_.empty()) {
        const auto oldest = std::min_element(byFd_.begin(), byFd_.end(), [](auto& a, auto& b) {
            return a.second.deadline < b.second.deadline;
        });
        pushedOut = std::move(oldest->second);
        byFd_.erase(oldest);
    }
    const int fd = connection.fd.get();
    byFd_[fd] = std::move(connection);
    return pushedOut;
}

RPendingConnection* PendingConnections::find(int fd) {
    const auto it = byFd_.find(fd);
    // The pointer stays valid until that entry is erased, because other insertions into a std::map
    // do not move entries.
    return it == byFd_.end() ? nullptr : &it->second;
}

RPendingConnection PendingConnections::take(int fd) {
    const auto it = byFd_.find(fd);
    if (it == byFd_.end()) {
        return {};
    }
    RPendingConnection out = std::move(it->second);
    byFd_.erase(it);
    return out;
}

std::vector<RPendingConnection> PendingConnections::takeExpired(Clock::time_point now) {
    std::vector<RPendingConnection> expired;
    for (auto it = byFd_.begin(); it != byFd_.end();) {
        // A deadline equal to now already counts as expired.
        if (it->second.deadline <= now) {
            expired.push_back(std::move(it->second));
            it = byFd_.erase(it);
        } else {
            ++it;
        }
    }
    return expired;
}

// Nothing is returned when the table is empty.
std::optional<Clock::time_point> PendingConnections::nextDeadline() const {
    std::optional<Clock::time_point> next;
    for (const auto& [fd, connection] : byFd_) {
        if (!next || connection.deadline < *next) {
            next = connection.deadline;
        }
    }
    return next;
}

}  // namespace pk::winmsg
