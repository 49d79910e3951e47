/*
 * Serves a WindowServer on a thread of its own. The thread loops in serveOnce, blocked in poll on
 * the server's descriptor and on the read end of a self-pipe. stop() writes one byte into the
 * pipe, which makes serveOnce return false and ends the loop; only after joining the thread does
 * stop() unregister the class and close both pipe ends.
 */
#include "platform/winmsg/winmsg_serve_thread.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pk::winmsg {

bool serveOnce(WindowServer& server, int wakeFd, int timeoutMs) {
    pollfd fds[2] = {{server.pollFd(), POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const int count = ::poll(fds, wakeFd >= 0 ? 2 : 1, timeoutMs);
    // The wake pipe is checked before anything is served, so a stop wins over a waiting request. A
    // timeout or poll error returns true, and the caller simply polls again.
    if (count > 0 && (fds[1].revents & (POLLIN | POLLHUP)) != 0 && wakeFd >= 0) {
        return false;
    }
    if (count > 0) {
        server.handlePending();
    }
    return true;
}

ThreadedWindowServer::ThreadedWindowServer(WindowHandler& handler) : server_(handler) {}

ThreadedWindowServer::~ThreadedWindowServer() {
    stop();
}

bool ThreadedWindowServer::start(std::string_view className, std::string& error) {
    // Stopping first lets start be called again without leaving a running thread or open pipe
    // behind.
    stop();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    wakeRead_.reset(fds[0]);
    wakeWrite_.reset(fds[1]);
    if (!server_.registerClass(className, error)) {
        return false;
    }
    thread_ = std::thread([this] {
        while (serveOnce(server_, wakeRead_.get(), -1)) {
        }
    });
    return true;
}

void ThreadedWindowServer::stop() {
    if (thread_.joinable()) {
        const char byte = 1;
        (void)!::write(wakeWrite_.get(), &byte, 1);
        thread_.join();
    }
    server_.unregisterClass();
    wakeRead_.reset();
    wakeWrite_.reset();
}

}  // namespace pk::winmsg
