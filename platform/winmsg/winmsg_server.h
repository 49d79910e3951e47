#pragma once
// The receiving side of the bus: a registered window class served from the caller's own event
// loop. Watch listenFd() for readability (QSocketNotifier, poll) and call handlePending().
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/winmsg/winmsg.h"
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
    // The listening socket; -1 when not registered.
    int listenFd() const { return listener_.get(); }

    // Serves every request waiting now without blocking for new ones. Safe to re-enter from
    // a handler that runs a nested event loop.
    void handlePending();

  private:
    bool bindListener(const std::string& path, std::string& error);
    void serveConnection(int fd);

    WindowHandler& handler_;
    std::string className_;
    std::string socketPath_;
    uint64_t instance_ = 0;
    UniqueFd lock_;
    UniqueFd listener_;
};

}  // namespace pk::winmsg
