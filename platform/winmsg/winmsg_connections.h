#pragma once
// Connections whose request is still arriving. Each is read without blocking into a buffer of
// its own and has one deadline for its whole frame, so a peer that drips bytes or stays silent
// holds nobody up. The table is capped: a new connection pushes out the oldest.
#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/winmsg/winmsg_socket.h"

namespace pk::winmsg {

using Clock = std::chrono::steady_clock;

struct RPendingConnection {
    UniqueFd fd;
    std::string received;
    Clock::time_point deadline;
};

enum class ReadProgress { waiting, complete, failed };

// Reads what the peer has sent so far, never past the end of its request frame. Failed on a
// malformed header, an error, or the end of the stream before the frame is complete.
ReadProgress readAvailable(RPendingConnection& connection);

class PendingConnections {
  public:
    explicit PendingConnections(size_t capacity) : capacity_(capacity) {}

    // Adds a connection; when the table was full, the oldest one is handed back to be dropped.
    std::optional<RPendingConnection> add(RPendingConnection connection);
    RPendingConnection* find(int fd);
    // Removes the connection and hands it over (invalid fd when there is none).
    RPendingConnection take(int fd);
    // Removes and hands over every connection whose deadline has passed.
    std::vector<RPendingConnection> takeExpired(Clock::time_point now);
    std::optional<Clock::time_point> nextDeadline() const;
    void clear() { byFd_.clear(); }
    size_t size() const { return byFd_.size(); }

  private:
    size_t capacity_;
    std::map<int, RPendingConnection> byFd_;
};

}  // namespace pk::winmsg
