#pragma once
// The receiving side of the bus: a registered window class served from the caller's own event
// loop. Watch pollFd() for readability (QSocketNotifier, poll) and call handlePending(). Nothing
// in it blocks: requests are read as their bytes arrive, each within one deadline.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/winmsg/winmsg.h"
#include "platform/winmsg/winmsg_connections.h"
#include "platform/winmsg/winmsg_socket.h"

namespace pk::winmsg {

// What a window does with the messages it gets; called on the thread that serves it.
class WindowHandler {
  public:
    virtual ~WindowHandler() = default;

    virtual int64_t onSend(uint32_t msg, int64_t wparam, int64_t lparam) = 0;
    // Runs after the sender has been told the message was accepted.
    virtual void onPost(uint32_t msg, int64_t wparam, int64_t lparam);
    virtual int64_t onCopyData(int64_t tag, std::string_view data);
    virtual std::string windowText();
    // True when the window was visible before the change.
    virtual bool onShowState(ShowState state);
};

class WindowServer {
  public:
    explicit WindowServer(WindowHandler& handler);
    ~WindowServer();
    WindowServer(const WindowServer&) = delete;
    WindowServer& operator=(const WindowServer&) = delete;

    // Fails when the class is empty, too long, the bus directory is unsafe, or a live
    // process serves the class already; a socket left by a dead process is replaced.
    bool registerClass(std::string_view className, std::string& error);
    void unregisterClass();

    bool registered() const { return listener_.valid(); }
    const std::string& className() const { return className_; }
    uint64_t instance() const { return instance_; }
    // Readable whenever a connection, the bytes of a request or a passed deadline wait; -1 when
    // not registered.
    int pollFd() const { return poller_.get(); }

    // Accepts, reads and serves what waits now without blocking for anything. Safe to re-enter
    // from a handler that runs a nested event loop.
    void handlePending();

  private:
    bool bindListener(const std::string& path, std::string& error);
    bool openPoller(std::string& error);
    void acceptWaiting();
    void readFrom(int fd);
    void serve(const RPendingConnection& connection);
    void dropExpired();
    void armTimer();
    void watch(int fd);
    void unwatch(int fd);

    WindowHandler& handler_;
    std::string className_;
    std::string socketPath_;
    uint64_t instance_ = 0;
    UniqueFd lock_;
    UniqueFd listener_;
    UniqueFd timer_;   // fires at the earliest deadline of a pending request
    UniqueFd poller_;  // listener, timer and pending connections
    PendingConnections pending_;
};

}  // namespace pk::winmsg
