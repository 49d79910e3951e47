// Bus frame decoders on arbitrary bytes: requests with payload, replies, and re-encoding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/winmsg/winmsg_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pk::winmsg;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RRequest request;
    std::string payload;
    std::string error;
    // A request that decodes must survive a round trip: it is encoded and decoded again, and a
    // failure or a different `msg` aborts the process, so the fuzzer records it as a crash.
    if (decodeRequestMessage(bytes, request, payload, error)) {
        RRequest again;
        if (!decodeRequest(encodeRequest(request), again, error) || again.msg != request.msg) {
            std::abort();
        }
    }
    RReply reply;
    // Reply decoding gets at most kReplySize bytes, so short inputs exercise truncated replies.
    decodeReply(bytes.substr(0, std::min(size, kReplySize)), reply, error);
    // The byte limit is half the input length; the result is not used.
    clipUtf8(bytes, size / 2);
    return 0;
}
