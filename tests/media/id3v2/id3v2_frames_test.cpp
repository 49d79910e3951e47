// Byte level of ID3v2: frame walk per version, text decoding by encoding byte, genre texts,
// version 2.4 frames in version 2.3 form, and the tag writer's size limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/id3v2/id3v2_frames.h"
#include "media/id3v2/id3v2_mapping.h"
#include "media/id3v2/id3v2_private.h"
#include "media/id3v2/id3v2_tagwriter.h"

namespace pk::id3v2 {
namespace {

using namespace std::string_literals;

// Sets only version and flags; every other TagHeader field keeps its default.
TagHeader header(uint8_t version, uint8_t flags = 0) {
    TagHeader h;
    h.version = version;
    h.flags = flags;
    return h;
}

// The size equals the content length, the way the walker reports a frame; the flags keep their
// defaults.
Frame frameWith(const std::string& id, const std::string& content) {
    Frame f;
    f.id = id;
    f.content = content;
    f.size = static_cast<uint32_t>(content.size());
    return f;
}

TEST(Id3v2Walk, FrameSizeIsSynchsafeOnlyInVersion4) {
    // 00 00 01 00: 128 as synchsafe, 256 as a plain number.
    const std::string content(128, 'x');
    // The frame header is id, four size bytes and two flag bytes; the ten zero bytes after the
    // content are padding, which ends the walk as complete.
    const std::string v4 = "TIT2\0\0\x01\0\0\0"s + content + std::string(10, '\0');
    const FrameWalk walk4 = walkFrames(v4, header(4));
    ASSERT_EQ(walk4.frames.size(), 1u);
    EXPECT_TRUE(walk4.complete);
    EXPECT_EQ(walk4.frames[0].size, 128u);

    // The same size bytes read as a plain number give 256, exactly the content length, so no
    // padding is needed.
    const std::string v3 = "TIT2\0\0\x01\0\0\0"s + std::string(256, 'y');
    const FrameWalk walk3 = walkFrames(v3, header(3));
    ASSERT_EQ(walk3.frames.size(), 1u);
    EXPECT_EQ(walk3.frames[0].size, 256u);
    EXPECT_EQ(walk3.frames[0].content, std::string(256, 'y'));
}

TEST(Id3v2Walk, EndsAtPaddingAndMarksFramesBeyondTheTag) {
    // Version 2.2 uses a 3-byte id and a 3-byte size (here 3) with no flags; zero padding follows.
    const std::string tv2 = "TT2\0\0\x03\0ab"s + std::string(8, '\0');
    const FrameWalk v2 = walkFrames(tv2, header(2));
    ASSERT_EQ(v2.frames.size(), 1u);
    EXPECT_EQ(v2.frames[0].id, "TT2");
    EXPECT_EQ(v2.frames[0].content, "\0ab"s);
    EXPECT_TRUE(v2.complete);

    // TPE1 declares 00 00 10 00 = 4096 bytes in version 2.3, but only four bytes remain. The walk
    // keeps the first frame, reports incomplete and names the frame in problem.
    const std::string cut =
        "TIT2\0\0\0\x02\0\0\0a"
        "TPE1\0\0\x10\0\0\0\0xyz"s;
    const FrameWalk broken = walkFrames(cut, header(3));
    ASSERT_EQ(broken.frames.size(), 1u);
    EXPECT_FALSE(broken.complete);
    EXPECT_NE(broken.problem.find("TPE1"), std::string::npos);

    // A size of 0 puts the next frame right after the header; lower-case ids are upper-cased.
    const std::string empty = "tit2\0\0\0\0\0\0TPE1\0\0\0\x01\0\0\0"s;
    const FrameWalk zero = walkFrames(empty, header(3));
    ASSERT_EQ(zero.frames.size(), 2u);
    EXPECT_EQ(zero.frames[0].id, "TIT2");
    EXPECT_EQ(zero.frames[1].id, "TPE1");
}

TEST(Id3v2Walk, ExtendedHeaderIsSkippedOrRefusedWhenTooLong) {
    // The same frames, preceded by an extended header in each version below.
    const std::string frames = "TIT2\0\0\0\x02\0\0\0a"s;
    // Flag 0x40 announces an extended header. In version 2.3 its size of 6 excludes the size field
    // itself, so 4 + 6 = 10 bytes are skipped and the frame header sits at offset 10.
    const FrameWalk v3 = walkFrames("\0\0\0\x06\0\0\0\0\0\0"s + frames, header(3, 0x40));
    ASSERT_EQ(v3.frames.size(), 1u);
    EXPECT_EQ(v3.frames[0].headerOffset, 10u);

    // In version 2.4 the extended header's size of 6 counts the whole header, including the flag
    // count 1 and one flag byte.
    const FrameWalk v4 =
        walkFrames("\0\0\0\x06\x01\0"s + "TIT2\0\0\0\x02\0\0\3a"s, header(4, 0x40));
    ASSERT_EQ(v4.frames.size(), 1u);

    // An extended header size of 0x1000 runs past the data, so no frame is read and the walk is
    // incomplete.
    const FrameWalk bad = walkFrames("\0\0\x10\0"s + frames, header(3, 0x40));
    EXPECT_TRUE(bad.frames.empty());
    EXPECT_FALSE(bad.complete);
}

TEST(Id3v2Walk, UnsynchronisationIsUndone) {
    // A 00 is dropped only right after FF: FF 00 E0 becomes FF E0, FF 00 00 becomes FF 00, and a
    // trailing FF stays.
    EXPECT_EQ(removeUnsynchronisation("\xFF\0\xE0\xFF\0\0\xFF"s), "\xFF\xE0\xFF\0\xFF"s);
    // Whole tag in version 2.3: the size counts the bytes after unsynchronisation is undone.
    const std::string v3 = "TIT2\0\0\0\x03\0\0\0\xFF\0\xFF"s;
    // Header flag 0x80 unsynchronises the whole tag: the four bytes 00 FF 00 FF after the frame
    // header decode to the three content bytes.
    const FrameWalk w3 = walkFrames(v3, header(3, 0x80));
    ASSERT_EQ(w3.frames.size(), 1u);
    EXPECT_EQ(w3.frames[0].content, "\0\xFF\xFF"s);
    // Per frame in version 2.4, with a data length indicator that goes away.
    const std::string v4 = "APIC\0\0\0\x08\0\x03\0\0\0\x03\xFF\0\xE0\x01"s;
    const FrameWalk w4 = walkFrames(v4, header(4));
    ASSERT_EQ(w4.frames.size(), 1u);
    EXPECT_EQ(w4.frames[0].content, "\xFF\xE0\x01"s);
    EXPECT_EQ(w4.frames[0].flags[1], 0);
}

TEST(Id3v2Walk, Version4FlagsBecomeVersion23Flags) {
    // Status: tag alter + read only; format: grouping, compression, data length indicator.
    Frame f = frameWith("TXXX", "\x07\0\0\x01\0zdata"s);
    f.flags[0] = 0x50;
    f.flags[1] = 0x49;
    adaptFrameToV23(f);
    EXPECT_EQ(f.flags[0], 0xA0);
    EXPECT_EQ(f.flags[1], 0xA0);
    // 2.3 order: decompressed size (plain), then the group byte.
    EXPECT_EQ(f.content, "\0\0\0\x80\x07zdata"s);

    // Compressed without a data length indicator: the content stays as it is, but the flags
    // still take their 2.3 places, so a 2.3 tag written from it keeps the frame compressed.
    Frame odd = frameWith("APIC", "x\x9c\x01\x02"s);
    // 0x0A is compression 0x08 plus unsynchronisation 0x02; only compression survives, at its 2.3
    // place 0x80.
    odd.flags[1] = 0x0A;
    adaptFrameToV23(odd);
    EXPECT_EQ(odd.flags[1], 0x80);
    EXPECT_EQ(odd.content, "x\x9c\x01\x02"s);
}

TEST(Id3v2Walk, CompressedFlagFollowsTheVersion) {
    // In version 2.3 compression is 0x80 in the second flag byte; 0x08, the version 2.4 place,
    // means nothing there. In version 2.4, 0x09 is compression plus data length indicator, with
    // the four length bytes in front of the content.
    const std::string v3 = "TALB\0\0\0\x02\0\x80\0a"s;
    EXPECT_TRUE(walkFrames(v3, header(3)).frames.at(0).compressed);
    const std::string v3plain = "TALB\0\0\0\x02\0\x08\0a"s;
    EXPECT_FALSE(walkFrames(v3plain, header(3)).frames.at(0).compressed);
    const std::string v4 = "TALB\0\0\0\x06\0\x09\0\0\0\x02\0a"s;
    EXPECT_TRUE(walkFrames(v4, header(4)).frames.at(0).compressed);
}

// name labels a failure; content is the raw frame body and text the expected decoded result.
struct TextCase {
    const char* name;
    std::string id;
    std::string content;
    std::string text;
};

TEST(Id3v2Text, DecodesByEncodingByteAndSkipsCommentPrefixes) {
    // Byte 01 without a mark is read as ANSI, not UTF-16. A first byte outside the known encodings
    // is kept as text. A COMM description is kept along with its separator when it is not empty.
    const std::vector<TextCase> cases{
        {"latin1", "TIT2",
         "\0Gr\xFC\xDF"
         "e\0"s,
         "Grüße"},
        {"utf16 with mark", "TIT2",
         "\x01\xFF\xFE"
         "A\0"s,
         "A"},
        {"utf16 without mark is ansi", "TIT2",
         "\x01"
         "B\0"s,
         "B"},
        {"utf16 big endian", "TIT2", "\x02\0C"s, "C"},
        {"utf8", "TIT2", "\x03\xC3\xA4"s, "ä"},
        {"unknown encoding keeps the byte", "TIT2", "Hallo"s, "Hallo"},
        {"comm latin1", "COMM", "\0eng\0hi"s, "hi"},
        {"comm as written in utf16", "COMM",
         "\x01"
         "deu\xFF\xFE\0\0\xFF\xFE"
         "h\0i\0"s,
         "hi"},
        {"comm utf16 empty description without mark", "COMM",
         "\x01"
         "eng\0\0\xFF\xFE"
         "h\0i\0"s,
         "hi"},
        {"comm description stays", "COMM", "\0engdesc\0text"s, "desc\0text"s},
        {"wxxx", "WXXX", "\0\0http://x"s, "http://x"},
    };
    for (const TextCase& c : cases) {
        const Frame f = frameWith(c.id, c.content);
        EXPECT_EQ(frameText(f, skipCount(f)), c.text) << c.name;
    }
}

TEST(Id3v2Text, GenreTextsAreSimplified) {
    // A parenthesised number becomes a genre name only in some cases; (1), (0), (200) and a lone
    // "(abc" stay as written. Text after the number wins and is trimmed.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"(17)", "Rock"},     {"(17)Rock", "Rock"},  {"(1)", "(1)"},
        {"Techno", "Techno"}, {"(200)", "(200)"},    {"(abc", "(abc"},
        {"(0)", "(0)"},       {"(147)", "Synthpop"}, {"(12) Other ", "Other"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(simplifyGenre(in), out) << in;
    }
}

TEST(Id3v2Text, FramesTakenOnlyWithinLimits) {
    // A frame is taken only when its content is longer than the given count (3 bytes against 3 is
    // refused, 4 is taken). APIC is taken only when the last argument is true.
    EXPECT_FALSE(frameTaken(frameWith("COMM", "\0en"s), 3, true));
    EXPECT_TRUE(frameTaken(frameWith("COMM", "\0eng"s), 3, true));
    EXPECT_TRUE(frameTaken(frameWith("TIT2", "\0"s), 0, true));
    EXPECT_FALSE(frameTaken(frameWith("APIC", "\0x"s), 0, false));
    EXPECT_TRUE(frameTaken(frameWith("APIC", "\0x"s), 0, true));
}

TEST(Id3v2Private, RatingAndGroupsRoundTrip) {
    RAdvancedTags tags;
    tags.v_rating = 3;
    tags.v_groups = "Party/Küche";
    // The composed frame starts with a 0 byte, uses 0xA1 as separator, and writes the groups in
    // Latin-1, so ü becomes FC.
    const TBytes bytes = composePrivateFrame(tags);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "\0KLANGOR\xA1"
              "3\xA1Party/K\xFC"
              "che"s);

    RAdvancedTags back;
    // Mapping reads the UTF-8 text and fills rating and groups.
    EXPECT_TRUE(mapPrivateFrame("KLANGOR¡3¡Party/Küche", back));
    EXPECT_EQ(back.v_rating, 3);
    EXPECT_EQ(back.v_groups, "Party/Küche");
    // The marker with nothing after it, or another owner, maps nothing.
    EXPECT_FALSE(mapPrivateFrame("KLANGOR¡", back));
    EXPECT_FALSE(mapPrivateFrame("WM/Provider", back));
}

TEST(Id3v2Writer, RefusesFramesBeyondTheBufferAndPadsTheTag) {
    // 0xEE shows where the writer stopped.
    std::vector<uint8_t> buffer(100, 0xEE);
    TagWriter writer(buffer.data(), buffer.size());
    std::string error;
    const uint8_t flags[2] = {0, 0};
    EXPECT_TRUE(writer.addFrame("TIT2", flags, "\0ab"s, error));
    // The 60-byte APIC plus its 10-byte header does not fit in what is left, so it is refused and
    // the error names the frame.
    EXPECT_FALSE(writer.addFrame("APIC", flags, std::string(60, 'x'), error));
    EXPECT_EQ(error, "TagSize error APIC");
    const size_t size = writer.finish();
    // 10 tag header bytes + 13 for TIT2 (10 + 3) + 41 padding = 64; the size field 0x36 = 54
    // excludes the tag header.
    EXPECT_EQ(size, 10u + 13u + 41u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 23),
              "ID3\x03\0\0\0\0\0\x36TIT2\0\0\0\x03\0\0\0ab"s);
    // Padding is zero up to the returned size, and the byte after it is untouched.
    EXPECT_EQ(buffer[size - 1], 0);
    EXPECT_EQ(buffer[size], 0xEE);

    TagWriter none(buffer.data(), buffer.size());
    // With no frame added, finish writes no tag and returns 0.
    EXPECT_EQ(none.finish(), 0u);
}

TEST(Id3v2Rating, PopmBytes) {
    // Each rating 1 to 5 maps to one POPM byte and back exactly.
    const std::vector<std::pair<int, int>> cases{{1, 1}, {2, 64}, {3, 128}, {4, 196}, {5, 255}};
    for (const auto& [rating, byte] : cases) {
        EXPECT_EQ(ratingToPopm(rating), byte);
        EXPECT_EQ(popmToRating(static_cast<uint8_t>(byte)), rating);
    }
    // A byte that is none of those five gives rating 0, and rating 0 gives byte 0.
    EXPECT_EQ(popmToRating(100), 0);
    EXPECT_EQ(ratingToPopm(0), 0);
}

}  // namespace
}  // namespace pk::id3v2
