/*
 * Tests that TWorkBuffer::zero clears everything written through a TWorkSpan, however the writing
 * was done, and resets highWater to 0, and that read-only access does not raise that mark. It then
 * checks that a TAdvancedTag which loaded a large tag and was cleaned up reads a small file
 * exactly as a fresh object does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "media/tag_advanced_unit.h"
#include "media/workbuffer.h"
#include "tests/media/base/test_util.h"

namespace pk {
namespace {

// Reads through view, which does not move the mark (see ReadingLeavesTheMarkAlone), so checking
// does not change what the next zero must clear.
bool allZero(const TWorkSpan& span) {
    const auto bytes = span.view(0, span.size());
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

// A clear zeroes only as far as the buffer was handed out for writing, so every way of
// writing must raise that mark: a byte left behind would leak into the next file's parse.
TEST(WorkBuffer, ReadsAsZerosAfterEveryClear) {
    // The cases write up to offset 4005000 and at kSize / 2, so the handler's buffer size must
    // exceed that. Because it is constexpr, the last lambda can read it without a capture.
    constexpr size_t kSize = TAdvancedDatahandler::kBufSize;
    // Each write is a captureless lambda, which converts to the plain function pointer.
    struct Case {
        const char* what;
        void (*write)(const TWorkSpan&);
    } cases[] = {
        {"one byte", [](const TWorkSpan& s) { s[100] = 7; }},
        {"last byte", [](const TWorkSpan& s) { s[s.size() - 1] = 7; }},
        {"small first part", [](const TWorkSpan& s) { std::ranges::fill(s.first(150), 1); }},
        {"block far out",
         [](const TWorkSpan& s) { std::ranges::fill(s.subspan(4000000, 5000), 2); }},
        {"across the kept part",
         [](const TWorkSpan& s) {
             // Starts three bytes before kKeepSize, so the write straddles that boundary.
             std::ranges::fill(s.subspan(TWorkBuffer::kKeepSize - 3, 10), 3);
         }},
        {"whole buffer by pointer", [](const TWorkSpan& s) { std::fill(s.begin(), s.end(), 4); }},
        {"raw pointer", [](const TWorkSpan& s) { std::memset(s.data() + 3000000, 5, 100); }},
        {"as std::span",
         [](const TWorkSpan& s) {
             // Converting to std::span hands out the whole range, so it has to count as writing
             // all of it.
             std::span<uint8_t> whole = s;
             whole[kSize / 2] = 6;
         }},
    };
    // A new buffer must already read as all zeros.
    TWorkBuffer buffer(kSize);
    const TWorkSpan span(buffer);
    ASSERT_TRUE(allZero(span));
    for (const Case& c : cases) {
        c.write(span);
        // Zeroing after every case brings the mark back to 0, so a case cannot hide behind a mark
        // left high by the one before.
        buffer.zero();
        EXPECT_TRUE(allZero(span)) << c.what;
        EXPECT_EQ(buffer.highWater(), 0u) << c.what;
    }
}

TEST(WorkBuffer, ReadingLeavesTheMarkAlone) {
    TWorkBuffer buffer(10000);
    const TWorkSpan span(buffer);
    // subspan(10, 20) raises the mark to its end, 10 + 20 = 30.
    std::ranges::fill(span.subspan(10, 20), 9);
    EXPECT_EQ(buffer.highWater(), 30u);
    EXPECT_EQ(span.cdata()[15], 9);
    // cdata and view are reads and leave the mark at 30.
    EXPECT_EQ(span.view(5000, 10).size(), 10u);
    EXPECT_EQ(buffer.highWater(), 30u);
    // subspan without a length reaches the end, so the mark rises to 10000 even though nothing is
    // written.
    EXPECT_EQ(span.subspan(9990).size(), 10u);
    EXPECT_EQ(buffer.highWater(), 10000u);
}

// An ID3v2.3 tag of one PRIV frame of `privBytes` bytes and a title, then padding audio.
std::vector<uint8_t> mp3WithTag(size_t privBytes, const std::string& title) {
    std::vector<uint8_t> frames;
    // Each frame is a 4-byte id, a plain big-endian 4-byte size as in version 2.3, two zero flag
    // bytes, then the body.
    auto frame = [&frames](const char* id, const std::vector<uint8_t>& body) {
        frames.insert(frames.end(), id, id + 4);
        for (int shift = 24; shift >= 0; shift -= 8)
            frames.push_back(static_cast<uint8_t>(body.size() >> shift));
        frames.insert(frames.end(), {0, 0});
        frames.insert(frames.end(), body.begin(), body.end());
    };
    // The PRIV body is the owner "pk" with its NUL, then privBytes filler bytes of 0xAB.
    std::vector<uint8_t> priv = {'p', 'k', 0};
    priv.resize(priv.size() + privBytes, 0xAB);
    frame("PRIV", priv);
    // Leading encoding byte 0, then the title bytes unchanged.
    std::vector<uint8_t> text = {0};
    text.insert(text.end(), title.begin(), title.end());
    frame("TIT2", text);
    const size_t n = frames.size();
    // "ID3", version 3.0, no flags, then the tag size as four 7-bit groups: n = 200 gives 0, 0, 1,
    // 72, since 200 >> 7 = 1 and 200 & 0x7F = 72.
    std::vector<uint8_t> file = {'I', 'D', '3', 3, 0, 0};
    for (int shift = 21; shift >= 0; shift -= 7)
        file.push_back(static_cast<uint8_t>((n >> shift) & 0x7F));
    file.insert(file.end(), frames.begin(), frames.end());
    // 2048 zero bytes follow the tag as audio data.
    file.resize(file.size() + 2048, 0);
    return file;
}

TEST(WorkBuffer, TagModelReadsTheSameAfterALargeTag) {
    pktest::TempDir dir;
    const std::string large = dir.file("groß.mp3");
    const std::string small = dir.file("klein.mp3");
    // The 600000-byte PRIV frame makes the buffer grow past 600000 bytes, which the test checks
    // after the load.
    pktest::writeBytes(large, mp3WithTag(600000, "Gross"));
    pktest::writeBytes(small, mp3WithTag(20, "Klein"));

    // A small file loaded into an unused object gives the reference result.
    TAdvancedTag fresh;
    ASSERT_TRUE(fresh.loadfromfile(small, true));
    TAdvancedTag reused;
    ASSERT_TRUE(reused.loadfromfile(large, true));
    EXPECT_EQ(reused.Tags().Title, "Gross");
    EXPECT_GT(reused.dataHandler().bufRW.size(), 600000u);
    // cleanup(false) must leave the whole grown buffer zeroed.
    reused.cleanup(false);
    EXPECT_TRUE(allZero(reused.dataHandler().bufRW));
    ASSERT_TRUE(reused.loadfromfile(small, true));
    // Leftover 0xAB filler would show up as extra or different frames, or in framewertraw, so
    // every raw frame is compared.
    EXPECT_EQ(reused.supportedtags(), fresh.supportedtags());
    ASSERT_EQ(reused.moretags().size(), fresh.moretags().size());
    for (size_t i = 0; i < fresh.moretags().size(); ++i) {
        EXPECT_EQ(reused.moretags()[i].framewertraw, fresh.moretags()[i].framewertraw);
    }
}

}  // namespace
}  // namespace pk
