// Byte level of Vorbis comments, FLAC block lists and PICTURE blocks, and the Ogg page walk.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "media/flac/flac_blocks.h"
#include "media/vorbis/ogg_pages.h"
#include "media/vorbis/vorbis_comments.h"

namespace pk::vorbis {
namespace {

using namespace std::string_literals;

// Writes four bytes, least significant first, the order of every Vorbis comment length and count.
std::string le32(uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

// The vendor is always the 3-byte "ven". count is passed apart from the entries so a case can
// announce more or fewer entries than it gives.
std::string block(const std::vector<std::string>& entries, uint32_t count) {
    std::string out = le32(3) + "ven" + le32(count);
    for (const std::string& e : entries) {
        out += le32(static_cast<uint32_t>(e.size())) + e;
    }
    return out;
}

TEST(VorbisComments, ParsesNamesValuesAndSizes) {
    const CommentBlock b =
        parseCommentBlock(block({" title =  Song ", "NOEQUALS", "EMPTY=", "=x", "bpm=120"}, 5));
    EXPECT_TRUE(b.complete);
    ASSERT_EQ(b.comments.size(), 2u);
    // The name is trimmed and upper-cased and the value trimmed, while raw keeps the entry as
    // written. NOEQUALS, EMPTY= and =x are dropped.
    EXPECT_EQ(b.comments[0].name, "TITLE");
    EXPECT_EQ(b.comments[0].value, "Song");
    EXPECT_EQ(b.comments[0].raw, " title =  Song ");
    EXPECT_EQ(b.comments[1].name, "BPM");
    // size counts every entry read with its 4-byte length, dropped entries included: 19 + 12 + 10
    // + 6 + 11 = 58. The vendor and the count are not in it.
    EXPECT_EQ(b.size, (15 + 4) + (8 + 4) + (6 + 4) + (2 + 4) + (7 + 4));
}

TEST(VorbisComments, StopsEarlyAndSaysSo) {
    struct Case {
        const char* name;
        std::string data;
        size_t comments;
        bool complete;
    };
    // Any stop before all announced entries are read leaves complete false, and the entries read
    // before the stop are kept.
    const std::vector<Case> cases{
        {"no entries", block({}, 0), 0, true},
        {"count above 250", block({"A=b"}, 251), 0, false},
        {"fewer entries than announced", block({"A=b"}, 2), 1, false},
        {"zero length", block({"A=b"}, 2) + le32(0), 1, false},
        {"length beyond data", block({"A=b"}, 2) + le32(1000) + "C=d", 1, false},
        {"vendor beyond data", le32(0x7FFFFFF0) + "x", 0, false},
        {"vendor length top bit ignored", le32(0x80000003) + "ven" + le32(1) + le32(3) + "A=b", 1,
         true},
        {"too short", "ab", 0, false},
        {"not utf-8", block({"A=\xFF\xFE", "B=c"}, 2), 1, true},
    };
    for (const Case& c : cases) {
        const CommentBlock b = parseCommentBlock(c.data);
        EXPECT_EQ(b.comments.size(), c.comments) << c.name;
        EXPECT_EQ(b.complete, c.complete) << c.name;
    }
}

TEST(VorbisComments, ComposesVendorCountAndEntries) {
    // The vendor string is fixed at 29 bytes, and the entry length counts UTF-8 bytes: 6 + 2 = 8.
    EXPECT_EQ(composeCommentBlock({"TITLE=ä"}),
              le32(29) + "reference tag_advanced_vorbis" + le32(1) + le32(8) + "TITLE=\xC3\xA4");
}

TEST(FlacBlocks, WalkEndsAtLastBlockFrameHeaderOrInvalidType) {
    // "fLaC" is followed by a 2-byte type 0 block whose header is at 4, then a 1-byte type 4 block
    // whose header is at 10. The next header would start at 15.
    const std::string head = "fLaC\x00\0\0\x02xy\x04\0\0\x01z"s;
    // 0x81 is type 1 with the last flag and length 0, so audio starts right after it, at 19.
    const flac::BlockList last = flac::walkBlocks(head + "\x81\0\0\0"s + "\xFF\xF8"s + "audio");
    EXPECT_TRUE(last.complete);
    ASSERT_EQ(last.blocks.size(), 3u);
    EXPECT_EQ(last.blocks[1].type, 4);
    EXPECT_EQ(last.blocks[1].offset, 10u);
    EXPECT_EQ(last.audioStart, 19u);

    // A frame sync where a block header would be ends the walk as complete, with audio at 15.
    const flac::BlockList frame = flac::walkBlocks(head + "\xFF\xF9rest"s);
    EXPECT_TRUE(frame.complete);
    EXPECT_EQ(frame.audioStart, 15u);
    EXPECT_EQ(frame.blocks.size(), 2u);

    // Type 127 is not a block type. The walk stops there and audio is taken from 15.
    const flac::BlockList invalid = flac::walkBlocks(head + "\x7F\0\0\0"s);
    EXPECT_EQ(invalid.audioStart, 15u);

    // A block announcing 4096 bytes with only 3 present is still listed, but the list is
    // incomplete.
    const flac::BlockList beyond = flac::walkBlocks(head + "\x06\0\x10\0abc"s);
    EXPECT_FALSE(beyond.complete);
    EXPECT_EQ(beyond.blocks.size(), 3u);

    // Running out of data without a last flag leaves the list incomplete.
    const flac::BlockList ended = flac::walkBlocks(head);
    EXPECT_FALSE(ended.complete);
}

TEST(FlacBlocks, PictureBlockRoundTripAndBounds) {
    // The three numbers are written big-endian at offset 21. They follow the 4-byte type, 4 + 9
    // bytes of MIME type and the 4-byte length of an empty description.
    const std::string composed = flac::composePictureBlock(3, "image/png", "DATA", {3, 5, 8});
    // The fixed part is 32 bytes: type, MIME length, description length, four 4-byte picture
    // numbers and the data length. Then come 9 MIME bytes and 4 data bytes.
    EXPECT_EQ(composed.size(), 4u + 9u + 32u);
    const auto picture = flac::parsePictureBlock(composed);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->type, 3);
    EXPECT_EQ(picture->mime, "image/png");
    EXPECT_EQ(picture->data, "DATA");
    EXPECT_EQ(composed.substr(21, 12), "\0\0\0\x03\0\0\0\x05\0\0\0\x08"s);

    // Cutting one byte of data makes the stated data length run past the end, and the block is
    // refused.
    EXPECT_FALSE(flac::parsePictureBlock(composed.substr(0, composed.size() - 1)));
    std::string huge = composed;
    huge[4 + 4 + 9 + 4 + 16] = '\x80';  // data length with the top bit: no data
    EXPECT_FALSE(flac::parsePictureBlock(huge));
    // A MIME length of 0xFFFFFFFF, far beyond the data, is refused.
    EXPECT_FALSE(flac::parsePictureBlock("\0\0\0\x03\xFF\xFF\xFF\xFF"s));
}

std::string oggPage(uint32_t serial, const std::vector<uint8_t>& lacing,
                    const std::string& payload) {
    // The page starts with the capture pattern, a zero version and flags, and an 8-byte granule
    // position. Then come the serial and a zero sequence number and checksum, followed by the
    // segment count and the lacing values.
    std::string page = "OggS\0\0"s + std::string(8, '\0') + le32(serial) + le32(0) + le32(0);
    page.push_back(static_cast<char>(lacing.size()));
    page.append(lacing.begin(), lacing.end());
    return page + payload;
}

TEST(OggPages, PacketsAcrossPagesStreamsAndJunk) {
    const std::string big(300, 'b');
    // Stream 7 holds "one", a 300-byte packet carried onto the next page by its 255 lacing value,
    // and "z". The serial 9 page and the junk, though the junk contains OggS, add nothing.
    std::string data = oggPage(7, {3}, "one") + oggPage(9, {2}, "xx") + "junk OggS junk" +
                       oggPage(7, {255}, big.substr(0, 255)) +
                       oggPage(7, {45, 1}, big.substr(255) + "z");
    std::istringstream in(data);
    const OggPackets packets = readOggPackets(in, 3, 1000);
    ASSERT_EQ(packets.packets.size(), 3u) << packets.problem;
    EXPECT_EQ(packets.packets[0], "one");
    EXPECT_EQ(packets.packets[1], big);
    EXPECT_EQ(packets.packets[2], "z");

    std::istringstream cut(data);
    // With 2 and 100 only two packets come back, and the second is cut to 100 bytes, setting
    // truncated.
    const OggPackets limited = readOggPackets(cut, 2, 100);
    ASSERT_EQ(limited.packets.size(), 2u);
    EXPECT_EQ(limited.packets[1].size(), 100u);
    EXPECT_TRUE(limited.truncated);

    std::istringstream none("not an ogg file at all");
    // Data without any page yields no packets.
    EXPECT_TRUE(readOggPackets(none, 2, 100).packets.empty());
}

}  // namespace
}  // namespace pk::vorbis
