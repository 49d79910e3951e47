/*
 * Serves one window class on a Unix stream socket from the caller's own loop. The class lock keeps
 * a second live server out, and one epoll set watches the listener, a timerfd and each connection
 * whose request is still arriving. handlePending takes at most kBatch events per call. A
 * connection stays in pending_ until its whole frame is read or its deadline passes; it then
 * leaves the table and is either dispatched to the handler or refused with a bad-request reply.
 * The timer is rearmed after every call for the earliest remaining deadline.
 */
#include "platform/winmsg/winmsg_server.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "platform/winmsg/winmsg_classlock.h"
#include "platform/winmsg/winmsg_directory.h"
#include "platform/winmsg/winmsg_dispatch.h"
#include "platform/winmsg/winmsg_frame.h"

namespace pk::winmsg {

namespace {

// One deadline for a whole request frame; a peer that drips or stays silent is dropped then.
constexpr std::chrono::milliseconds kRequestDeadline{500};
// Requests still arriving; past this, a new connection pushes out the oldest.
constexpr size_t kMaxPending = 32;
constexpr int kBacklog = 32;
// Events handled per call, so a flood cannot starve the caller's event loop.
constexpr int kBatch = 16;

// Seeds a 64-bit generator from two 32-bit random_device draws and masks off the top bit, so the
// id stays positive as a signed value. A 0 is drawn again, because an instance of 0 in a request
// means any window of the class.
uint64_t newInstanceId() {
    std::random_device device;
    std::mt19937_64 gen((static_cast<uint64_t>(device()) << 32) ^ device());
    uint64_t id = 0;
    while (id == 0) {
        id = gen() & 0x7FFFFFFFFFFFFFFFULL;
    }
    return id;
}

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Answers a request that could not be read, so the peer does not wait for nothing.
void refuse(const RPendingConnection& connection) {
    writeAll(connection.fd.get(), encodeReply(badRequestReply(RRequest{})));
}

// Builds a one-shot timer value of at least 1 ms, because an all-zero it_value would disarm the
// timerfd instead of firing. A deadline 3 ms in the past therefore fires after 1 ms, and one 250
// ms away fires after 250 ms.
itimerspec timerIn(Clock::duration wait) {
    const auto ns = std::max<int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count(), 1000000);
    itimerspec spec{};
    spec.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
    spec.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
    return spec;
}

}  // namespace

// By default a post is handled like a send, and its result is dropped.
void WindowHandler::onPost(uint32_t msg, int64_t wparam, int64_t lparam) {
    onSend(msg, wparam, lparam);
}

int64_t WindowHandler::onCopyData(int64_t, std::string_view) {
    return 0;
}

std::string WindowHandler::windowText() {
    return {};
}

bool WindowHandler::onShowState(ShowState) {
    return false;
}

WindowServer::WindowServer(WindowHandler& handler) : handler_(handler), pending_(kMaxPending) {}

WindowServer::~WindowServer() {
    unregisterClass();
}

bool WindowServer::registerClass(std::string_view className, std::string& error) {
    // Any previous registration is dropped first. The class lock is taken before bindListener,
    // because that step removes whatever socket file sits at the path.
    unregisterClass();
    const std::string dir = busDirectory();
    if (!ensureBusDirectory(dir, error)) {
        return false;
    }
    const std::string path = classSocketPath(dir, className);
    if (path.empty()) {
        error = "window class name empty or too long";
        return false;
    }
    lock_ = lockClass(classLockPath(dir, className), error);
    if (!lock_.valid()) {
        error = "window class '" + std::string(className) + "': " + error;
        return false;
    }
    const uint64_t instance = newInstanceId();
    if (!bindListener(path, error) || !openPoller(error) ||
        !publishInstance(lock_.get(), instance)) {
        // A step that fails without filling error reports errno's text with the path. Everything
        // opened so far is closed, so registered() stays false.
        error = error.empty() ? systemError(path) : error;
        poller_.reset();
        timer_.reset();
        listener_.reset();
        lock_.reset();
        return false;
    }
    className_ = std::string(className);
    socketPath_ = path;
    instance_ = instance;
    return true;
}

bool WindowServer::bindListener(const std::string& path, std::string& error) {
    // We hold the class lock, so a socket file still there was left by a dead process.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = systemError(path);
        return false;
    }
    // Non-blocking, so acceptWaiting's loop ends on EAGAIN once the backlog is empty instead of
    // stalling the caller.
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    // The 0600 mode limits connecting to this user; acceptWaiting still checks each peer's
    // credentials.
    if (!fd.valid() || ::bind(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd.get(), kBacklog) != 0) {
        error = systemError(path);
        return false;
    }
    listener_ = std::move(fd);
    return true;
}

bool WindowServer::openPoller(std::string& error) {
    poller_.reset(::epoll_create1(EPOLL_CLOEXEC));
    timer_.reset(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC));
    if (!poller_.valid() || !timer_.valid()) {
        error = systemError("epoll");
        return false;
    }
    // If openPoller fails, listener_ is left open for registerClass to close.
    watch(listener_.get());
    watch(timer_.get());
    return true;
}

void WindowServer::unregisterClass() {
    // Unlinks only while a listener is open, so a path this object never bound is left alone.
    // Pending requests are dropped without a reply.
    if (listener_.valid()) {
        ::unlink(socketPath_.c_str());
    }
    pending_.clear();
    poller_.reset();
    timer_.reset();
    listener_.reset();
    lock_.reset();
    className_.clear();
    socketPath_.clear();
    instance_ = 0;
}

void WindowServer::handlePending() {
    if (!poller_.valid()) {
        return;
    }
    epoll_event events[kBatch];
    // A zero timeout keeps this call from blocking; an error returns -1, and the loop then runs no
    // iterations.
    const int count = ::epoll_wait(poller_.get(), events, kBatch, 0);
    // poller_ is checked again each round because a handler run from serve may unregister the
    // class, after which the remaining events name closed descriptors.
    for (int i = 0; i < count && poller_.valid(); ++i) {
        const int fd = events[i].data.fd;
        if (fd == listener_.get()) {
            acceptWaiting();
        } else if (fd == timer_.get()) {
            // Timer events are only drained here. Deadlines are enforced by dropExpired after the
            // loop, whatever woke the call.
            uint64_t expirations = 0;
            (void)!::read(fd, &expirations, sizeof expirations);
        } else {
            readFrom(fd);
        }
    }
    dropExpired();
    armTimer();
}

void WindowServer::acceptWaiting() {
    // At most kBatch accepts per call. EINTR and ECONNABORTED count toward that limit and retry;
    // any other failure, EAGAIN included, ends the loop.
    for (int accepted = 0; accepted < kBatch && listener_.valid(); ++accepted) {
        UniqueFd conn(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!conn.valid()) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;
        }
        if (!peerIsSameUser(conn.get())) {
            // A peer of another user is closed by conn's destructor without an answer.
            continue;
        }
        const int fd = conn.get();
        // With the table full, add returns the oldest connection, which leaves the epoll set and
        // gets a refusal.
        auto pushedOut = pending_.add({std::move(conn), {}, Clock::now() + kRequestDeadline});
        if (pushedOut) {
            unwatch(pushedOut->fd.get());
            refuse(*pushedOut);
        }
        // The fd is watched before reading, so a request that has arrived only in part is
        // continued on its next readable event.
        watch(fd);
        readFrom(fd);  // most peers send their request along with the connection
    }
}

// Takes the connection out of the table before serving it, so a nested event loop in the
// handler neither sees it again nor trips over it.
void WindowServer::readFrom(int fd) {
    // An fd no longer in the table, for example one already served from a nested call, is ignored.
    RPendingConnection* connection = pending_.find(fd);
    if (connection == nullptr) {
        return;
    }
    const ReadProgress progress = readAvailable(*connection);
    // A waiting connection stays pending; a complete one is served, and any other result is
    // refused.
    if (progress == ReadProgress::waiting) {
        return;
    }
    const RPendingConnection done = pending_.take(fd);
    unwatch(fd);
    if (progress == ReadProgress::complete) {
        serve(done);
    } else {
        refuse(done);
    }
}

void WindowServer::serve(const RPendingConnection& connection) {
    RRequest request;
    std::string payload;
    std::string error;
    // Even with the whole frame read, its header or payload can still be malformed.
    if (!decodeRequestMessage(connection.received, request, payload, error)) {
        refuse(connection);
        return;
    }
    // dispatchRequest gets the connection's fd to write the reply on.
    dispatchRequest(handler_, instance_, connection.fd.get(), request, payload);
}

void WindowServer::dropExpired() {
    // Each connection past its deadline leaves the epoll set and the table and is refused.
    for (const RPendingConnection& connection : pending_.takeExpired(Clock::now())) {
        unwatch(connection.fd.get());
        refuse(connection);
    }
}

void WindowServer::armTimer() {
    if (!timer_.valid()) {
        return;
    }
    const auto next = pending_.nextDeadline();
    // With nothing pending, the zeroed itimerspec disarms the timer.
    const itimerspec spec = next ? timerIn(*next - Clock::now()) : itimerspec{};
    ::timerfd_settime(timer_.get(), 0, &spec, nullptr);
}

void WindowServer::watch(int fd) {
    epoll_event event{};
    // Level-triggered, so unread bytes keep reporting. data.fd lets handlePending tell the
    // listener, the timer and the connections apart.
    event.events = EPOLLIN;
    event.data.fd = fd;
    ::epoll_ctl(poller_.get(), EPOLL_CTL_ADD, fd, &event);
}

void WindowServer::unwatch(int fd) {
    ::epoll_ctl(poller_.get(), EPOLL_CTL_DEL, fd, nullptr);
}

}  // namespace pk::winmsg
