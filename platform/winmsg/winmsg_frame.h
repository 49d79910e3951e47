#pragma once
// Wire format of the message bus: fixed-size little-endian frames with a magic and a version.
// A request may carry a payload (copy-data); a reply may carry one (window text). Both are capped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pk::winmsg {

inline constexpr uint32_t kFrameMagic = 0x4D574B50;  // "PKWM"
inline constexpr uint16_t kFrameVersion = 1;
inline constexpr size_t kRequestSize = 40;
inline constexpr size_t kReplySize = 32;
inline constexpr uint32_t kMaxPayload = 64 * 1024;

enum class RequestKind : uint16_t {
    ping = 1,      // find window: the reply's result is the server's instance id
    send = 2,      // synchronous message
    post = 3,      // asynchronous message: acknowledged before it is handled
    text = 4,      // window text
    show = 5,      // show state in wparam
    copyData = 6,  // synchronous message with a payload; wparam is the caller's tag
};

enum class ReplyStatus : uint32_t { ok = 0, wrongInstance = 1, badRequest = 2 };

struct RRequest {
    RequestKind kind = RequestKind::ping;
    uint32_t msg = 0;
    uint32_t payloadLength = 0;
    int64_t wparam = 0;
    int64_t lparam = 0;
    uint64_t instance = 0;  // 0: whichever window serves the class
};

struct RReply {
    RequestKind kind = RequestKind::ping;
    ReplyStatus status = ReplyStatus::ok;
    uint32_t payloadLength = 0;
    int64_t result = 0;
    uint64_t instance = 0;
};

std::string encodeRequest(const RRequest& request);
std::string encodeReply(const RReply& reply);

// Decode exactly one header; false with a reason in `error` for anything malformed.
bool decodeRequest(std::string_view bytes, RRequest& out, std::string& error);
bool decodeReply(std::string_view bytes, RReply& out, std::string& error);

// Bytes the request frame at the start of `received` takes in all: the header size until the
// header is complete, then header and payload; 0 once the header is malformed.
size_t requestFrameSize(std::string_view received);

// A whole request as it arrives: header followed by exactly its payload.
bool decodeRequestMessage(std::string_view bytes, RRequest& out, std::string& payload,
                          std::string& error);

// Cuts a text to at most `limit` bytes without splitting a UTF-8 sequence.
std::string_view clipUtf8(std::string_view text, size_t limit);

}  // namespace pk::winmsg
