/*
 * Serves one decoded request. It checks the instance the request is addressed to, answers on the
 * connection, and calls the WindowHandler. A post is answered before onPost runs, so the sender
 * does not wait for the handler. Text is clipped to kMaxPayload on a UTF-8 boundary. Send,
 * copy-data and show requests reply with the handler's result. Write failures are ignored.
 */
#include "platform/winmsg/winmsg_dispatch.h"

#include "platform/winmsg/winmsg_server.h"
#include "platform/winmsg/winmsg_socket.h"

namespace pk::winmsg {

namespace {

// The status keeps its default unless a caller changes it.
RReply replyTo(const RRequest& request, uint64_t instance, int64_t result) {
    RReply reply;
    reply.kind = request.kind;
    reply.result = result;
    reply.instance = instance;
    return reply;
}

void reply(int fd, const RReply& header, std::string_view payload = {}) {
    RReply out = header;
    out.payloadLength = static_cast<uint32_t>(payload.size());
    std::string frame = encodeReply(out);
    frame.append(payload);
    writeAll(fd, frame);
}

// Only the four ShowState values reach the handler. Any other wparam, such as 3, answers 0.
bool validShowState(int64_t value) {
    return value == static_cast<int64_t>(ShowState::hide) ||
           value == static_cast<int64_t>(ShowState::normal) ||
           value == static_cast<int64_t>(ShowState::minimise) ||
           value == static_cast<int64_t>(ShowState::restore);
}

int64_t showResult(WindowHandler& handler, int64_t state) {
    if (!validShowState(state)) {
        return 0;
    }
    return handler.onShowState(static_cast<ShowState>(state)) ? 1 : 0;
}

int64_t syncResult(WindowHandler& handler, const RRequest& request, const std::string& payload) {
    switch (request.kind) {
        case RequestKind::send:
            return handler.onSend(request.msg, request.wparam, request.lparam);
        case RequestKind::copyData:
            return handler.onCopyData(request.wparam, payload);
        case RequestKind::show:
            return showResult(handler, request.wparam);
        // Ping, post and text requests are answered in dispatchRequest and never get here.
        default:
            return 0;
    }
}

}  // namespace

RReply badRequestReply(const RRequest& request) {
    RReply out = replyTo(request, 0, 0);
    out.status = ReplyStatus::badRequest;
    return out;
}

void dispatchRequest(WindowHandler& handler, uint64_t instance, int fd, const RRequest& request,
                     const std::string& payload) {
    RReply header = replyTo(request, instance, 0);
    // Instance 0 in a request is accepted by whichever process serves the class.
    if (request.instance != 0 && request.instance != instance) {
        header.status = ReplyStatus::wrongInstance;
        reply(fd, header);
        return;
    }
    if (request.kind == RequestKind::ping) {
        // A ping answers with this process's instance id as its result.
        header.result = static_cast<int64_t>(instance);
        reply(fd, header);
    } else if (request.kind == RequestKind::post) {
        header.result = 1;
        reply(fd, header);
        handler.onPost(request.msg, request.wparam, request.lparam);
    } else if (request.kind == RequestKind::text) {
        const std::string text = handler.windowText();
        // Clipping keeps the payload within the cap that decodeReply enforces on the client.
        reply(fd, header, clipUtf8(text, kMaxPayload));
    } else {
        header.result = syncResult(handler, request, payload);
        reply(fd, header);
    }
}

}  // namespace pk::winmsg
