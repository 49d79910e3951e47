#include "platform/winmsg/winmsg_server.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "platform/winmsg/winmsg_classlock.h"
#include "platform/winmsg/winmsg_directory.h"
#include "platform/winmsg/winmsg_dispatch.h"
#include "platform/winmsg/winmsg_frame.h"

namespace pk::winmsg {

namespace {

// A slow or silent peer must not hold the serving thread for long.
constexpr std::chrono::milliseconds kPeerTimeout{1000};
constexpr int kBacklog = 32;
// Requests served per call, so a flood cannot starve the caller's event loop.
constexpr int kBatch = 16;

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

}  // namespace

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

WindowServer::WindowServer(WindowHandler& handler) : handler_(handler) {}

WindowServer::~WindowServer() {
    unregisterClass();
}

bool WindowServer::registerClass(std::string_view className, std::string& error) {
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
    if (!bindListener(path, error) || !publishInstance(lock_.get(), instance)) {
        error = error.empty() ? systemError(path) : error;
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
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    if (!fd.valid() || ::bind(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd.get(), kBacklog) != 0) {
        error = systemError(path);
        return false;
    }
    listener_ = std::move(fd);
    return true;
}

void WindowServer::unregisterClass() {
    if (listener_.valid()) {
        ::unlink(socketPath_.c_str());
    }
    listener_.reset();
    lock_.reset();
    className_.clear();
    socketPath_.clear();
    instance_ = 0;
}

void WindowServer::handlePending() {
    for (int served = 0; served < kBatch && listener_.valid(); ++served) {
        UniqueFd conn(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!conn.valid()) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;
        }
        serveConnection(conn.get());
    }
}

void WindowServer::serveConnection(int fd) {
    if (!peerIsSameUser(fd) || !setSocketTimeouts(fd, kPeerTimeout)) {
        return;
    }
    RRequest request;
    std::string payload;
    if (!readRequest(fd, request, payload)) {
        writeAll(fd, encodeReply(badRequestReply(request)));
        return;
    }
    dispatchRequest(handler_, instance_, fd, request, payload);
}

}  // namespace pk::winmsg
