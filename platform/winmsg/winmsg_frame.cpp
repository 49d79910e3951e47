/*
 * Encodes and decodes fixed-layout little-endian frames. A request header holds magic, version,
 * kind, msg, payloadLength, wparam, lparam and instance at offsets 0, 4, 6, 8, 12, 16, 24 and 32.
 * A reply holds magic, version, kind with the top bit set, status, payloadLength, result and
 * instance at offsets 0, 4, 6, 8, 12, 16 and 24. A payload follows the header, and only copy-data
 * requests and text replies may carry one. requestFrameSize lets a reader learn the full frame
 * length from the header before the payload arrives.
 */
#include "platform/winmsg/winmsg_frame.h"

namespace pk::winmsg {

namespace {

constexpr uint16_t kReplyFlag = 0x8000;

// Lowest byte first, so 0x01020304 in four bytes is written as 04 03 02 01.
void putLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// Builds the value from the highest byte down. Callers have checked the size first, so offset +
// bytes stays inside `in`.
uint64_t getLe(std::string_view in, size_t offset, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<uint8_t>(in[offset + i]);
    }
    return value;
}

void putHeader(std::string& out, uint16_t kind) {
    putLe(out, kFrameMagic, 4);
    putLe(out, kFrameVersion, 2);
    putLe(out, kind, 2);
}

bool checkHeader(std::string_view bytes, size_t size, std::string& error) {
    // The size must match exactly, so decoders receive only the header bytes.
    if (bytes.size() != size) {
        error = "frame size " + std::to_string(bytes.size()) + ", expected " + std::to_string(size);
        return false;
    }
    if (getLe(bytes, 0, 4) != kFrameMagic) {
        error = "bad magic at offset 0";
        return false;
    }
    if (getLe(bytes, 4, 2) != kFrameVersion) {
        error = "unsupported version at offset 4";
        return false;
    }
    return true;
}

// Accepts the numeric range from ping through copyData.
bool validKind(uint16_t kind) {
    return kind >= static_cast<uint16_t>(RequestKind::ping) &&
           kind <= static_cast<uint16_t>(RequestKind::copyData);
}

bool checkPayload(uint32_t length, bool allowed, std::string& error) {
    if (length > kMaxPayload) {
        error = "payload length " + std::to_string(length) + " beyond the cap";
        return false;
    }
    if (length != 0 && !allowed) {
        error = "payload on a request that takes none";
        return false;
    }
    return true;
}

}  // namespace

std::string encodeRequest(const RRequest& request) {
    std::string out;
    out.reserve(kRequestSize);
    putHeader(out, static_cast<uint16_t>(request.kind));
    putLe(out, request.msg, 4);
    putLe(out, request.payloadLength, 4);
    // Negative values travel as two's complement, so -1 becomes eight FF bytes. The decoder casts
    // them back.
    putLe(out, static_cast<uint64_t>(request.wparam), 8);
    putLe(out, static_cast<uint64_t>(request.lparam), 8);
    putLe(out, request.instance, 8);
    return out;
}

std::string encodeReply(const RReply& reply) {
    std::string out;
    out.reserve(kReplySize);
    // The top bit marks a reply, so decodeReply refuses a request frame.
    putHeader(out, static_cast<uint16_t>(reply.kind) | kReplyFlag);
    putLe(out, static_cast<uint32_t>(reply.status), 4);
    putLe(out, reply.payloadLength, 4);
    putLe(out, static_cast<uint64_t>(reply.result), 8);
    putLe(out, reply.instance, 8);
    return out;
}

bool decodeRequest(std::string_view bytes, RRequest& out, std::string& error) {
    if (!checkHeader(bytes, kRequestSize, error)) {
        return false;
    }
    const auto kind = static_cast<uint16_t>(getLe(bytes, 6, 2));
    if (!validKind(kind)) {
        error = "unknown request kind at offset 6";
        return false;
    }
    out.kind = static_cast<RequestKind>(kind);
    out.msg = static_cast<uint32_t>(getLe(bytes, 8, 4));
    out.payloadLength = static_cast<uint32_t>(getLe(bytes, 12, 4));
    out.wparam = static_cast<int64_t>(getLe(bytes, 16, 8));
    out.lparam = static_cast<int64_t>(getLe(bytes, 24, 8));
    out.instance = getLe(bytes, 32, 8);
    // The fields of `out` are already filled when the payload check fails.
    return checkPayload(out.payloadLength, out.kind == RequestKind::copyData, error);
}

bool decodeReply(std::string_view bytes, RReply& out, std::string& error) {
    if (!checkHeader(bytes, kReplySize, error)) {
        return false;
    }
    const auto kind = static_cast<uint16_t>(getLe(bytes, 6, 2));
    if ((kind & kReplyFlag) == 0 || !validKind(kind & ~kReplyFlag)) {
        error = "not a reply kind at offset 6";
        return false;
    }
    const auto status = static_cast<uint32_t>(getLe(bytes, 8, 4));
    // Accepts every status value up to badRequest.
    if (status > static_cast<uint32_t>(ReplyStatus::badRequest)) {
        error = "unknown reply status at offset 8";
        return false;
    }
    out.kind = static_cast<RequestKind>(kind & ~kReplyFlag);
    out.status = static_cast<ReplyStatus>(status);
    out.payloadLength = static_cast<uint32_t>(getLe(bytes, 12, 4));
    out.result = static_cast<int64_t>(getLe(bytes, 16, 8));
    out.instance = getLe(bytes, 24, 8);
    return checkPayload(out.payloadLength, out.kind == RequestKind::text, error);
}

// With 10 bytes received it returns kRequestSize. With a full header announcing a payload of 100,
// it returns kRequestSize + 100. A bad header returns 0.
size_t requestFrameSize(std::string_view received) {
    if (received.size() < kRequestSize) {
        return kRequestSize;
    }
    RRequest header;
    std::string error;
    if (!decodeRequest(received.substr(0, kRequestSize), header, error)) {
        return 0;
    }
    return kRequestSize + header.payloadLength;
}

bool decodeRequestMessage(std::string_view bytes, RRequest& out, std::string& payload,
                          std::string& error) {
    if (bytes.size() < kRequestSize) {
        error = "truncated header";
        return false;
    }
    if (!decodeRequest(bytes.substr(0, kRequestSize), out, error)) {
        return false;
    }
    // The payload must fill the rest exactly, with no trailing bytes.
    if (bytes.size() - kRequestSize != out.payloadLength) {
        error = "payload length does not match the data at offset " + std::to_string(kRequestSize);
        return false;
    }
    payload.assign(bytes.substr(kRequestSize));
    return true;
}

std::string_view clipUtf8(std::string_view text, size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    size_t end = limit;
    // Moves back over continuation bytes (10xxxxxx) so the cut falls before a lead byte. For "a"
    // then "é" (C3 A9) with limit 2, text[2] is A9, so end moves to 1 and the result is "a".
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace pk::winmsg
