#pragma once
// Small POSIX socket helpers of the bus: an owning descriptor and bounded reads and writes.
#include <chrono>
#include <string>
#include <string_view>

namespace pk::winmsg {

class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    void reset(int fd = -1);

  private:
    int fd_ = -1;
};

// Both directions of a socket give up after `timeout`.
bool setSocketTimeouts(int fd, std::chrono::milliseconds timeout);
// True when the process at the other end runs as this user.
bool peerIsSameUser(int fd);
// Connects to the socket at `path`; the connect itself is bounded by `timeout`.
UniqueFd connectTo(const std::string& path, std::chrono::milliseconds timeout);

// Reads exactly `size` bytes (false on end of stream, error or timeout).
bool readExact(int fd, std::string& out, size_t size);
bool writeAll(int fd, std::string_view data);

}  // namespace pk::winmsg
