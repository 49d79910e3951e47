#pragma once
// Peers that hold a window's socket without finishing a request: one that sends a request a
// byte at a time (and connects again whenever it is dropped), and connections that send nothing.
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/winmsg/winmsg_frame.h"
#include "platform/winmsg/winmsg_socket.h"

namespace pktest {

class DrippingPeer {
  public:
    DrippingPeer(std::string socketPath, std::chrono::milliseconds pause)
        : path_(std::move(socketPath)), pause_(pause), thread_([this] { run(); }) {}
    ~DrippingPeer() { stop(); }
    DrippingPeer(const DrippingPeer&) = delete;
    DrippingPeer& operator=(const DrippingPeer&) = delete;

    int bytesSent() const { return bytesSent_; }
    // Requests it got to send completely; a server that waits for it serves them.
    int framesSent() const { return framesSent_; }
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

  private:
    bool pause() {
        std::unique_lock lock(mutex_);
        return !wake_.wait_for(lock, pause_, [this] { return stopping_; });
    }
    void run() {
        pk::winmsg::RRequest request;
        request.kind = pk::winmsg::RequestKind::send;
        const std::string frame = pk::winmsg::encodeRequest(request);
        do {
            pk::winmsg::UniqueFd fd = pk::winmsg::connectTo(path_, std::chrono::seconds(1));
            for (size_t i = 0; fd.valid() && i < frame.size(); ++i) {
                if (::send(fd.get(), &frame[i], 1, MSG_NOSIGNAL) != 1) {
                    break;
                }
                ++bytesSent_;
                if (i + 1 == frame.size()) {
                    ++framesSent_;
                } else if (!pause()) {
                    return;
                }
            }
        } while (pause());
    }

    std::string path_;
    std::chrono::milliseconds pause_;
    std::atomic<int> bytesSent_{0};
    std::atomic<int> framesSent_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

// `count` connections to the socket that never send a byte; invalid ones where none was made.
inline std::vector<pk::winmsg::UniqueFd> idleConnections(const std::string& path, int count) {
    std::vector<pk::winmsg::UniqueFd> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(pk::winmsg::connectTo(path, std::chrono::seconds(2)));
    }
    return out;
}

// True once the other end has closed the connection (whatever it sent before).
inline bool closedByPeer(int fd) {
    char buffer[256];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
        }
    }
}

}  // namespace pktest
