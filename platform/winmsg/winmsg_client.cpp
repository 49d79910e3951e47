/*
 * Client side of the message bus. Each call opens a new connection to the class socket after
 * checking the bus directory. It then checks that the peer runs as the same user and sets reply
 * timeouts on the socket. It writes one request frame with any payload and reads one reply header
 * and its payload. Any failure on the way, including a reply of the wrong kind or a non-ok status
 * such as wrongInstance, collapses to 0, false or nullopt. Handle calls carry the instance id, so
 * a newer process serving the class refuses them. Calls by class name send 0, which any instance
 * accepts.
 */
#include "platform/winmsg/winmsg.h"
#include "platform/winmsg/winmsg_classlock.h"
#include "platform/winmsg/winmsg_directory.h"
#include "platform/winmsg/winmsg_frame.h"
#include "platform/winmsg/winmsg_socket.h"

namespace pk::winmsg {

namespace {

struct RExchange {
    RReply reply;
    std::string payload;
};

UniqueFd connectClass(std::string_view className, const Timeouts& timeouts) {
    const std::string dir = busDirectory();
    std::string error;
    if (!checkBusDirectory(dir, error)) {
        return {};
    }
    // The connect timeout bounds connecting only. The reply timeout, set on the socket, bounds
    // each later read and write.
    UniqueFd fd = connectTo(classSocketPath(dir, className), timeouts.connect);
    if (!fd.valid() || !peerIsSameUser(fd.get()) || !setSocketTimeouts(fd.get(), timeouts.reply)) {
        return {};
    }
    return fd;
}

// Reads exactly kReplySize header bytes and then payloadLength bytes. A reply of another kind or
// with a non-ok status is refused before its payload is read.
bool readReply(int fd, RequestKind kind, RExchange& out) {
    std::string bytes;
    std::string error;
    if (!readExact(fd, bytes, kReplySize) || !decodeReply(bytes, out.reply, error)) {
        return false;
    }
    if (out.reply.kind != kind || out.reply.status != ReplyStatus::ok) {
        return false;
    }
    return readExact(fd, out.payload, out.reply.payloadLength);
}

// One request, one reply; false when no window of the class answered properly.
bool exchange(std::string_view className, const RRequest& request, std::string_view payload,
              const Timeouts& timeouts, RExchange& out) {
    UniqueFd fd = connectClass(className, timeouts);
    if (!fd.valid()) {
        return false;
    }
    std::string frame = encodeRequest(request);
    frame.append(payload);
    return writeAll(fd.get(), frame) && readReply(fd.get(), request.kind, out);
}

int64_t resultOf(std::string_view className, uint64_t instance, RRequest request,
                 std::string_view payload, const Timeouts& timeouts) {
    request.instance = instance;
    // The length is taken from the payload itself, so it always matches the appended bytes.
    request.payloadLength = static_cast<uint32_t>(payload.size());
    RExchange out;
    // A handler result of 0 cannot be told apart from no answer.
    return exchange(className, request, payload, timeouts, out) ? out.reply.result : 0;
}

int64_t resultOf(const WindowHandle& window, const RRequest& request, std::string_view payload,
                 const Timeouts& timeouts) {
    // An invalid handle has instance 0, which the server would accept from any instance. Stopping
    // here keeps a window that was not found unanswered.
    if (!window.valid()) {
        return 0;
    }
    return resultOf(window.className, window.instance, request, payload, timeouts);
}

std::optional<std::string> textOf(std::string_view className, uint64_t instance,
                                  const Timeouts& timeouts) {
    RRequest request;
    request.kind = RequestKind::text;
    request.instance = instance;
    RExchange out;
    if (!exchange(className, request, {}, timeouts, out))
        return std::nullopt;
    // An empty payload is still an answer and stays distinct from nullopt.
    return std::move(out.payload);
}

RRequest message(RequestKind kind, uint32_t msg, int64_t wparam, int64_t lparam) {
    RRequest request;
    request.kind = kind;
    request.msg = msg;
    request.wparam = wparam;
    request.lparam = lparam;
    return request;
}

}  // namespace

WindowHandle findWindow(std::string_view className) {
    const std::string dir = busDirectory();
    std::string error;
    // An empty socket path means the name is too long for a socket address, so such a class is
    // never found.
    if (className.empty() || classSocketPath(dir, className).empty() ||
        !checkBusDirectory(dir, error)) {
        return {};
    }
    // servingInstance returns 0 when no live process holds the lock, which yields an invalid
    // handle.
    return WindowHandle{std::string(className), servingInstance(classLockPath(dir, className))};
}

int64_t sendMessage(const WindowHandle& window, uint32_t msg, int64_t wparam, int64_t lparam,
                    const Timeouts& timeouts) {
    return resultOf(window, message(RequestKind::send, msg, wparam, lparam), {}, timeouts);
}

bool postMessage(const WindowHandle& window, uint32_t msg, int64_t wparam, int64_t lparam,
                 const Timeouts& timeouts) {
    // The server answers an accepted post with result 1.
    return resultOf(window, message(RequestKind::post, msg, wparam, lparam), {}, timeouts) != 0;
}

int64_t sendCopyData(const WindowHandle& window, int64_t tag, std::string_view data,
                     const Timeouts& timeouts) {
    // Larger data would be refused by the server's payload check anyway, so it is not sent.
    if (data.size() > kMaxPayload) {
        return 0;
    }
    const RRequest request = message(RequestKind::copyData, kWmCopyData, tag, 0);
    return resultOf(window, request, data, timeouts);
}

std::string getWindowText(const WindowHandle& window, const Timeouts& timeouts) {
    return readWindowText(window, timeouts).value_or(std::string());
}

std::optional<std::string> readWindowText(const WindowHandle& window, const Timeouts& timeouts) {
    if (!window.valid())
        return std::nullopt;
    return textOf(window.className, window.instance, timeouts);
}

bool showWindow(const WindowHandle& window, ShowState state, const Timeouts& timeouts) {
    const auto wparam = static_cast<int64_t>(state);
    // The show state travels in wparam and msg is unused. The result is 1 when the handler
    // reported the window visible.
    return resultOf(window, message(RequestKind::show, 0, wparam, 0), {}, timeouts) != 0;
}

int64_t sendMessage(std::string_view className, uint32_t msg, int64_t wparam, int64_t lparam,
                    const Timeouts& timeouts) {
    const RRequest request = message(RequestKind::send, msg, wparam, lparam);
    // Instance 0 addresses whichever process serves the class now.
    return resultOf(className, 0, request, {}, timeouts);
}

bool postMessage(std::string_view className, uint32_t msg, int64_t wparam, int64_t lparam,
                 const Timeouts& timeouts) {
    const RRequest request = message(RequestKind::post, msg, wparam, lparam);
    return resultOf(className, 0, request, {}, timeouts) != 0;
}

std::string getWindowText(std::string_view className, const Timeouts& timeouts) {
    return textOf(className, 0, timeouts).value_or(std::string());
}

}  // namespace pk::winmsg
