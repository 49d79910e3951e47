#pragma once
// For programs without an event loop: serves one window class on a thread of its own.
// The handler is then called on that thread and must guard its own state.
#include <string>
#include <string_view>
#include <thread>

#include "platform/winmsg/winmsg_server.h"
#include "platform/winmsg/winmsg_socket.h"

namespace pk::winmsg {

// Blocks until a request waits on `server` or `wakeFd` becomes readable, at most `timeoutMs`
// (-1: no limit); then serves what waits. False when woken through `wakeFd`.
bool serveOnce(WindowServer& server, int wakeFd, int timeoutMs);

class ThreadedWindowServer {
  public:
    explicit ThreadedWindowServer(WindowHandler& handler);
    ~ThreadedWindowServer();
    ThreadedWindowServer(const ThreadedWindowServer&) = delete;
    ThreadedWindowServer& operator=(const ThreadedWindowServer&) = delete;

    bool start(std::string_view className, std::string& error);
    // Ends the thread and unregisters the class; requests then answer 0.
    void stop();

  private:
    WindowServer server_;
    UniqueFd wakeRead_;
    UniqueFd wakeWrite_;
    std::thread thread_;
};

}  // namespace pk::winmsg
