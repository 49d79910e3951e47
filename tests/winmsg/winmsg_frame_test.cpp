/*
 * Checks the frame codec and the class-name-to-file-name encoding without any sockets. It
 * round-trips request and reply headers, and rejects one-byte corruptions, each with its reason
 * text. It also checks that payloads match their declared length, that UTF-8 clipping works, and
 * how class names are percent-encoded. The last test decodes stored binary fixtures from
 * PK_TEST_DATA, which must decode or fail with the same reasons.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/winmsg/winmsg_directory.h"
#include "platform/winmsg/winmsg_frame.h"

namespace pk::winmsg {
namespace {

// Values chosen to expose byte order and sign: a negative wparam, INT64_MAX, and an instance whose
// eight bytes all differ.
RRequest sampleRequest() {
    RRequest r;
    r.kind = RequestKind::send;
    r.msg = 1026;
    r.wparam = -2;
    r.lparam = INT64_MAX;
    r.instance = 0x0102030405060708ULL;
    return r;
}

// The checks on bytes 8 and 9 pin msg to offset 8 in little-endian order.
TEST(WinmsgFrame, RequestRoundTripIsLittleEndian) {
    const std::string bytes = encodeRequest(sampleRequest());
    ASSERT_EQ(bytes.size(), kRequestSize);
    EXPECT_EQ(bytes.substr(0, 4), "PKWM");
    EXPECT_EQ(static_cast<uint8_t>(bytes[8]), 0x02);  // 1026 = 0x402
    EXPECT_EQ(static_cast<uint8_t>(bytes[9]), 0x04);
    RRequest out;
    std::string error;
    ASSERT_TRUE(decodeRequest(bytes, out, error)) << error;
    EXPECT_EQ(out.msg, 1026u);
    EXPECT_EQ(out.wparam, -2);
    EXPECT_EQ(out.lparam, INT64_MAX);
    EXPECT_EQ(out.instance, 0x0102030405060708ULL);
}

// INT64_MIN makes sure the result is carried as a signed 64-bit value.
TEST(WinmsgFrame, ReplyRoundTripKeepsSignedResult) {
    RReply reply;
    reply.kind = RequestKind::text;
    reply.result = INT64_MIN;
    reply.payloadLength = 5;
    RReply out;
    std::string error;
    ASSERT_TRUE(decodeReply(encodeReply(reply), out, error)) << error;
    EXPECT_EQ(out.result, INT64_MIN);
    EXPECT_EQ(out.kind, RequestKind::text);
    EXPECT_EQ(out.payloadLength, 5u);
    // A request is never taken for a reply, nor the other way round.
    EXPECT_FALSE(decodeReply(encodeRequest(sampleRequest()).substr(0, kReplySize), out, error));
}

// Each case gives a byte to corrupt and the text the decoder's error must contain.
struct MalformedCase {
    const char* name;
    size_t offset;  // byte to change; SIZE_MAX: cut the frame instead
    uint8_t value;
    const char* reason;
};

// Each case starts from a fresh valid frame and changes one byte, or drops the last one. The frame
// must be rejected with the listed reason. The cap case keeps kind send, so the cap is checked
// before the rule that a send carries no payload.
TEST(WinmsgFrame, MalformedRequestsAreRejectedWithReason) {
    const MalformedCase cases[] = {
        {"magic", 0, 'X', "bad magic"},
        {"version", 4, 9, "unsupported version"},
        {"kind zero", 6, 0, "unknown request kind"},
        {"kind high", 6, 7, "unknown request kind"},
        {"payload on send", 12, 1, "payload on a request"},
        {"payload beyond cap", 14, 0x10, "beyond the cap"},
        {"truncated", SIZE_MAX, 0, "frame size"},
    };
    for (const auto& c : cases) {
        std::string bytes = encodeRequest(sampleRequest());
        if (c.offset == SIZE_MAX) {
            bytes.pop_back();
        } else {
            bytes[c.offset] = static_cast<char>(c.value);
        }
        RRequest out;
        std::string error;
        EXPECT_FALSE(decodeRequest(bytes, out, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// A copyData header declaring 3 bytes is taken only with exactly 3 bytes after it. Two bytes, four
// bytes, or a bare magic are all rejected.
TEST(WinmsgFrame, RequestMessagePayloadMustMatchItsLength) {
    RRequest r = sampleRequest();
    r.kind = RequestKind::copyData;
    r.payloadLength = 3;
    RRequest out;
    std::string payload;
    std::string error;
    EXPECT_TRUE(decodeRequestMessage(encodeRequest(r) + "abc", out, payload, error)) << error;
    EXPECT_EQ(payload, "abc");
    EXPECT_FALSE(decodeRequestMessage(encodeRequest(r) + "ab", out, payload, error));
    EXPECT_FALSE(decodeRequestMessage(encodeRequest(r) + "abcd", out, payload, error));
    EXPECT_FALSE(decodeRequestMessage("PKWM", out, payload, error));
}

// clipUtf8 keeps at most the given number of bytes, ending on a sequence boundary. "aä" is three
// bytes, so a limit of 2 would split ä and gives "a" instead.
TEST(WinmsgFrame, ClipNeverSplitsAUtf8Sequence) {
    EXPECT_EQ(clipUtf8("aä", 2), "a");
    EXPECT_EQ(clipUtf8("aä", 3), "aä");
    EXPECT_EQ(clipUtf8("abc", 2), "ab");
}

// Letters, digits, '_' and '.' inside longer names are kept; other bytes become uppercase %XX of
// their UTF-8 bytes, '%' included. "." and ".." are encoded whole so they cannot name directory
// entries, while "..." stays as it is.
TEST(WinmsgDirectory, ClassNamesAreEncodedForFileNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"TPK_WMSAPI", "TPK_WMSAPI"},
        {"Winamp v1.x (2)", "Winamp%20v1.x%20%282%29"},
        {"a/b", "a%2Fb"},
        {"Prä", "Pr%C3%A4"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"...", "..."},
        {"50%", "50%25"},
    };
    for (const auto& [name, encoded] : cases) {
        EXPECT_EQ(encodeClassName(name), encoded) << name;
    }
    // classSocketPath gives an empty path for an empty name and for a 200-character one.
    EXPECT_EQ(classSocketPath("/d", ""), "");
    EXPECT_EQ(classSocketPath("/d", std::string(200, 'x')), "");
    EXPECT_EQ(classSocketPath("/d", "A B"), "/d/A%20B");
}

}  // namespace
}  // namespace pk::winmsg

namespace pk::winmsg {
namespace {

// Reads the whole file as bytes; a missing file gives an empty string, which the test catches.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(PK_TEST_DATA) + "/winmsg/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An empty reason means the frame must decode; find("") is 0, so the error check then always
// passes.
TEST(WinmsgFrame, FixtureFramesDecodeOrFailWithTheirReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"send_1026.bin", ""},
        {"post_command.bin", ""},
        {"copydata_umlaut.bin", ""},
        {"bad_magic.bin", "bad magic"},
        {"bad_version.bin", "unsupported version"},
        {"payload_beyond_cap.bin", "beyond the cap"},
        {"payload_short.bin", "does not match"},
        {"truncated_header.bin", "truncated"},
    };
    for (const auto& [name, reason] : cases) {
        const std::string bytes = readFixture(name);
        ASSERT_FALSE(bytes.empty()) << name;
        RRequest out;
        std::string payload;
        std::string error;
        EXPECT_EQ(decodeRequestMessage(bytes, out, payload, error), *reason == '\0') << name;
        EXPECT_NE(error.find(reason), std::string::npos) << name << ": " << error;
    }
    RReply reply;
    std::string error;
    const std::string text = readFixture("reply_text.bin");
    // The reply fixture is a kReplySize header followed by payloadLength bytes of window text.
    ASSERT_TRUE(decodeReply(text.substr(0, kReplySize), reply, error)) << error;
    EXPECT_EQ(text.substr(kReplySize, reply.payloadLength), "1. ab");
}

}  // namespace
}  // namespace pk::winmsg
