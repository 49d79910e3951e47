// Loading ID3v2 tags made by lame, ffmpeg and mutagen and byte-crafted ones into the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/id3v2/tag_advanced_id3_unit.h"
#include "tests/media/id3v2/tag_test_util.h"

namespace pk {
namespace {

using namespace std::string_literals;

// Fields left at their defaults expect empty values, so the short cases assert that album, year
// and the rest stay empty.
struct LoadCase {
    std::string file;
    uint8_t version;
    std::string title;
    std::string artist;
    std::string album = {};
    std::string year = {};
    std::string genre = {};
    std::string track = {};
    std::string comment = {};
};

class Id3Load : public ::testing::Test {
  protected:
    // data is reused across loads, so the tag fields and covers are reset first; binary also asks
    // for binary frames such as pictures.
    bool load(const std::string& file, bool binary = true) {
        data.Tags = {};
        data.fCovers.clear();
        return id3.loadfromfile_id3v2(test::dataFile("id3v2/" + file), tt_id3v2, binary);
    }
    TAdvancedDatahandler data;
    // id3 is built on data, which is declared first and so is constructed before it.
    TAdvancedID3 id3{data};
};

TEST_F(Id3Load, TaggersAndCraftedTagsGiveTheirTexts) {
    const std::vector<LoadCase> cases{
        {"lame_v23_latin1.mp3", 3, "Lame Titel", "Lame Künstler", "Lame Album", "2001", "Rock", "7",
         "lame comment"},
        {"lame_v23_utf16.mp3", 3, "Lame Titel", "Lame Künstler", "Lame Album", "2001", "Rock", "7"},
        {"ffmpeg_v24.mp3", 4, "FFmpeg Überschrift", "FFmpeg Artist", "FFmpeg Album", "", "Techno",
         "3/9"},
        {"mutagen_v23_utf16.mp3", 3, "Grüße aus Köln", "Die Ärzte", "Album ☃", "1999", "Rock", "5",
         "Kommentar"},
        {"mutagen_v24_utf8.mp3", 4, std::string(150, 'T') + " Ende", "Sigur Rós", "", "", "", "",
         "utf8 comment"},
        {"crafted_v22.mp3", 2, "Titel 22", "Artist 22", "", "", "Rock", "", "hi"},
        {"crafted_v23_exthdr.mp3", 3, "Mit Zusatzkopf", "Ext Artist"},
        {"crafted_v24_exthdr.mp3", 4, "Vier Zusatz", ""},
        {"crafted_v23_unsync.mp3", 3, "Zwei ÿÿ Punkte", ""},
        {"crafted_v24_unsync_frame.mp3", 4, "Frame-Unsync", ""},
        {"crafted_v23_utf16_bom.mp3", 3, "A", "B"},
        {"bogus_frame_size.mp3", 3, "Gut", ""},
        {"bogus_tag_size.mp3", 3, "Zu lang", ""},
        {"Ünïcödé Lied.mp3", 3, "Umlaut äöü", ""},
    };
    for (const LoadCase& c : cases) {
        // ASSERT stops at the first file that fails to load and prints data.error.
        ASSERT_TRUE(load(c.file)) << c.file << ": " << data.error;
        EXPECT_TRUE(data.tagPresent) << c.file;
        EXPECT_EQ(data.tagTyp, tt_id3v2) << c.file;
        EXPECT_EQ(data.tagVers, c.version) << c.file;
        EXPECT_EQ(data.Tags.Title, c.title) << c.file;
        EXPECT_EQ(data.Tags.Artist, c.artist) << c.file;
        EXPECT_EQ(data.Tags.Album, c.album) << c.file;
        EXPECT_EQ(data.Tags.Year, c.year) << c.file;
        EXPECT_EQ(data.Tags.genre, c.genre) << c.file;
        EXPECT_EQ(data.Tags.Track, c.track) << c.file;
        // The comment is checked only where a case expects one.
        if (!c.comment.empty()) {
            EXPECT_EQ(data.Tags.comment, c.comment) << c.file;
        }
    }
}

TEST_F(Id3Load, OwnValuesPicturesAndUrlFromMutagen) {
    ASSERT_TRUE(load("mutagen_v23_utf16.mp3"));
    // POPM 196 maps to rating 4 (see Id3v2Rating.PopmBytes).
    EXPECT_EQ(data.Tags.v_rating, 4);  // POPM 196
    EXPECT_EQ(data.Tags.v_synchpos, 12345);
    EXPECT_EQ(data.Tags.bpm, "128");
    EXPECT_EQ(data.Tags.url, "http://example.com/a");
    ASSERT_EQ(data.fCovers.size(), 1u);
    EXPECT_EQ(data.fCovers[0].CoverType, 3);
    EXPECT_EQ(data.fCovers[0].CoverTypeText, "Cover (front)");
    EXPECT_EQ(data.fCovers[0].CoverMime, "image/png");
    EXPECT_EQ(data.fCovers[0].CoverStream.size() % 3, 0u);
    // The second byte is 'P', as in the PNG signature.
    EXPECT_EQ(data.fCovers[0].CoverStream[1], 'P');
    ASSERT_EQ(data.fMoreTags.size(), 1u);
    EXPECT_EQ(data.fMoreTags[0].framename, "TXXX");
    EXPECT_EQ(data.fMoreTags[0].frametype, tt_id3v2);

    ASSERT_TRUE(load("mutagen_v24_utf8.mp3"));
    EXPECT_EQ(data.Tags.v_rating, 4);  // from the private frame
    EXPECT_EQ(data.Tags.v_groups, "Party/Chill");
    ASSERT_EQ(data.fMoreTags.size(), 1u);  // TDRC is kept, Year stays empty
    EXPECT_EQ(data.fMoreTags[0].framename, "TDRC");
    EXPECT_EQ(data.fMoreTags[0].framewertString, "2004");
}

TEST_F(Id3Load, BinaryFramesOnlyWhenAsked) {
    // Without binary, pictures are neither decoded into covers nor kept as raw APIC frames.
    ASSERT_TRUE(load("mutagen_v23_utf16.mp3", false));
    EXPECT_TRUE(data.fCovers.empty());
    for (const RAdvancedRawTag& raw : data.fMoreTags) {
        EXPECT_NE(raw.framename, "APIC");
    }
}

TEST_F(Id3Load, UnsynchronisedPicturesComeOutWhole) {
    ASSERT_TRUE(load("crafted_v23_unsync.mp3"));
    ASSERT_EQ(data.fCovers.size(), 1u);
    // The size counts the picture bytes after unsynchronisation is undone.
    EXPECT_EQ(data.fCovers[0].CoverStream.size(), 4u + 512u);
    EXPECT_EQ(data.fCovers[0].CoverStream[3], 0xE0);
    ASSERT_TRUE(load("crafted_v24_unsync_frame.mp3"));
    ASSERT_EQ(data.fCovers.size(), 1u);
    EXPECT_EQ(data.fCovers[0].CoverStream.size(), 4u + 256u);
    EXPECT_EQ(data.fCovers[0].CoverMime, "image/jpeg");
}

TEST_F(Id3Load, EachVersion24FrameFlagAloneIsHonoured) {
    // The front picture is only unsynchronised, the back one only carries a data length
    // indicator in front of FF 00 bytes that are picture data.
    ASSERT_TRUE(load("crafted_v24_frame_flags.mp3"));
    // Bytes 0 to 127 follow each picture's first four bytes.
    std::string counting;
    for (int i = 0; i < 128; ++i) {
        counting.push_back(static_cast<char>(i));
    }
    ASSERT_EQ(data.fCovers.size(), 2u);
    const auto& front = data.fCovers[0];
    const auto& back = data.fCovers[1];
    EXPECT_EQ(front.CoverType, 3);
    EXPECT_EQ(front.CoverMime, "image/jpeg");
    EXPECT_EQ(std::string(front.CoverStream.begin(), front.CoverStream.end()),
              "\xff\xd8\xff\xe0"s + counting);
    EXPECT_EQ(back.CoverType, 4);
    EXPECT_EQ(back.CoverMime, "image/png");
    // Without the unsynchronisation flag, FF 00 is picture data and is kept.
    EXPECT_EQ(std::string(back.CoverStream.begin(), back.CoverStream.end()),
              "\xff\x00\xff\x00"s + counting);
}

TEST_F(Id3Load, RawFramesKeepBytesFlagsAndPlace) {
    ASSERT_TRUE(load("crafted_v23_raw.mp3"));
    // The compressed TALB is not mapped, so Album stays empty.
    EXPECT_EQ(data.Tags.Album, "");  // compressed frames are not mapped
    ASSERT_EQ(data.fMoreTags.size(), 2u);
    const RAdvancedRawTag& txxx = data.fMoreTags[0];
    EXPECT_EQ(txxx.framename, "TXXX");
    EXPECT_EQ(std::string(txxx.framewertraw.begin(), txxx.framewertraw.end()),
              "\0KEY\0value \x01\x02"s);
    // Offset and length give the frame's place in the file; 10 + 14 + 15 bytes precede it.
    EXPECT_EQ(txxx.DebugFrameOffset, 10 + 14 + 15);
    EXPECT_EQ(txxx.DebugFrameLen, 13);
    const RAdvancedRawTag& talb = data.fMoreTags[1];
    EXPECT_TRUE(talb.frameiscompressedorencryped);
    // The stored flag bytes keep compression, 0x80 in the second byte.
    EXPECT_EQ(talb.frameflags, (TBytes{0, 0x80}));
}

TEST_F(Id3Load, Version22FramesAreNotKept) {
    // Version 2.2 frames fill the fields but are kept neither as raw frames nor as covers.
    ASSERT_TRUE(load("crafted_v22.mp3"));
    EXPECT_TRUE(data.fMoreTags.empty());
    EXPECT_TRUE(data.fCovers.empty());
}

TEST_F(Id3Load, ErrorsAndWarnings) {
    // A tag size larger than the buffer still loads as true, sets the error text and reads the
    // title.
    ASSERT_TRUE(load("huge_tag_size.mp3"));
    EXPECT_EQ(data.error, "ID3v2-Tag header len error [>buffer]");
    EXPECT_EQ(data.tagSize, 5241857);
    EXPECT_EQ(data.Tags.Title, "Riesig");

    // A file without a tag loads as true, with no tag present and no error.
    ASSERT_TRUE(load("no_tag.mp3"));
    EXPECT_FALSE(data.tagPresent);
    EXPECT_EQ(data.error, "");

    test::TagTempDir dir;
    const std::string small = dir.file("small.mp3");
    // A file this short is refused, and the error names the file's path.
    test::writeFile(small, "ID3\x03\0\0\0\0\0\0"s + std::string(502, 'x'));
    EXPECT_FALSE(id3.loadfromfile_id3v2(small, tt_id3v2, true));
    EXPECT_EQ(data.error, small + " < 512 (loadfromfileid3v2)");

    const std::string empty = dir.file("empty_header.mp3");
    // A header whose tag size is zero is refused with its own error text.
    test::writeFile(empty, "ID3\x03\0\0\0\0\0\0"s + std::string(600, 'x'));
    EXPECT_FALSE(id3.loadfromfile_id3v2(empty, tt_id3v2, true));
    EXPECT_EQ(data.error, "id3v2 header len error [<10Bytes] (loadfromfileid3v2)");
}

}  // namespace
}  // namespace pk
