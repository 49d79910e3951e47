// Loading Vorbis comments from Ogg files (oggenc, mutagen, crafted) and FLAC files with pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/vorbis/tag_advanced_vorbis_unit.h"
#include "tests/media/id3v2/tag_test_util.h"

namespace pk {
namespace {

class VorbisLoad : public ::testing::Test {
  protected:
    // Clears the shared handler so nothing from an earlier load in the same test remains.
    bool load(const std::string& relative, RTagtyp kind) {
        data.Tags = {};
        data.fCovers.clear();
        data.fMoreTags.clear();
        return vorbis.loadfromfile_vorbis(test::dataFile(relative), kind);
    }
    // Lists the comments not mapped to a known field, as NAME=value, to check what is kept beside
    // the mapped tags.
    std::vector<std::string> rawNames() const {
        std::vector<std::string> names;
        for (const RAdvancedRawTag& raw : data.fMoreTags) {
            names.push_back(raw.framename + "=" + raw.framewertString);
        }
        return names;
    }

    TAdvancedDatahandler data;
    TAdvancedVORBIS vorbis{data};
};

TEST_F(VorbisLoad, OggencCommentsLaterNameWins) {
    ASSERT_TRUE(load("ogg/oggenc_basic.ogg", tt_vorbis)) << data.error;
    EXPECT_TRUE(data.tagPresent);
    EXPECT_EQ(data.tagTyp, tt_vorbis);
    const RAdvancedTags& t = data.Tags;
    // The file holds more than one TITLE, and the later one is kept.
    EXPECT_EQ(t.Title, "Other");
    EXPECT_EQ(t.Artist, "Künstlerin");
    EXPECT_EQ(t.Album, "Platte");
    EXPECT_EQ(t.Track, "3");
    EXPECT_EQ(t.genre, "Jazz");
    EXPECT_EQ(t.Year, "1987");
    EXPECT_EQ(t.encoder, "oggenc");
    // Only the unmapped comment is kept raw; ENCODER and the mapped names are not.
    EXPECT_EQ(rawNames(), std::vector<std::string>{"REPLAYGAIN_TRACK_GAIN=-3 dB"});
    // Every comment read counts, with its length field.
    EXPECT_EQ(data.tagSize, 130 + 9 * 4);
}

TEST_F(VorbisLoad, OggCasesTable) {
    struct Case {
        const char* file;
        const char* title;
        const char* artist;
        bool present;
    };
    // The truncated file still loads without error but reports no tag. Other files keep what was
    // read before their damage, such as the title ahead of a bogus comment length.
    const std::vector<Case> cases{
        {"ogg/Grüße aus Köln.ogg", "Umlaut ÄÖÜ", "Größe", true},
        {"ogg/long_comment.ogg", "Nach der Seitengrenze", "", true},
        {"ogg/count_300.ogg", "", "", true},
        {"ogg/odd_entries.ogg", "Ohne Fehler", "Letzter", true},
        {"ogg/bogus_comment_length.ogg", "Vor dem Fehler", "", true},
        {"ogg/junk_between_pages.ogg", "Nach Muell", "", true},
        {"ogg/truncated.ogg", "", "", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(load(c.file, tt_vorbis)) << c.file << ": " << data.error;
        EXPECT_EQ(data.tagPresent, c.present) << c.file;
        EXPECT_EQ(data.Tags.Title, c.title) << c.file;
        EXPECT_EQ(data.Tags.Artist, c.artist) << c.file;
    }
    ASSERT_TRUE(load("ogg/odd_entries.ogg", tt_vorbis));
    EXPECT_TRUE(data.fMoreTags.empty());  // no "=", empty value or empty name: not kept
    ASSERT_TRUE(load("ogg/long_comment.ogg", tt_vorbis));
    ASSERT_EQ(data.fMoreTags.size(), 1u);
    // A 70,000-byte value is kept whole in the raw tags.
    EXPECT_EQ(data.fMoreTags[0].framewertString, std::string(70000, 'x'));
}

TEST_F(VorbisLoad, FlacCommentsAndPictures) {
    ASSERT_TRUE(load("flac_tags/flac_basic.flac", tt_flac)) << data.error;
    EXPECT_EQ(data.tagTyp, tt_flac);
    EXPECT_TRUE(data.tagPresent);
    EXPECT_EQ(data.Tags.Title, "Flac Titel");
    EXPECT_EQ(data.Tags.Artist, "Flac Künstler");
    EXPECT_EQ(data.Tags.Year, "2011");
    EXPECT_EQ(data.Tags.genre, "Ambient");
    EXPECT_EQ(data.Tags.composer, "Komponistin");  // ORGANIZATION, then COMPOSER
    EXPECT_EQ(rawNames(), std::vector<std::string>{"REPLAYGAIN_TRACK_GAIN=-3 dB"});
    ASSERT_EQ(data.fCovers.size(), 1u);
    EXPECT_EQ(data.fCovers[0].CoverType, 3);
    // Picture type 3 gets the text "Cover (front)".
    EXPECT_EQ(data.fCovers[0].CoverTypeText, "Cover (front)");
    EXPECT_EQ(data.fCovers[0].CoverMime, "image/jpeg");
    EXPECT_EQ(data.fCovers[0].CoverStream.size(), 225u);

    ASSERT_TRUE(load("flac_tags/mutagen_pictures.flac", tt_flac));
    EXPECT_EQ(data.Tags.encoder, "mutagen");
    // Pictures keep the order they have in the file.
    ASSERT_EQ(data.fCovers.size(), 2u);
    EXPECT_EQ(data.fCovers[0].CoverMime, "image/png");
    EXPECT_EQ(data.fCovers[0].CoverType, 4);
    EXPECT_EQ(data.fCovers[1].CoverMime, "image/jpeg");
}

TEST_F(VorbisLoad, FlacCasesTable) {
    struct Case {
        const char* file;
        const char* title;
        bool present;
    };
    // id3_in_front loads without error but with no tag. The save test refuses the same file with
    // "Keine FLAC-Datei".
    const std::vector<Case> cases{
        {"flac_tags/comments_300.flac", "", true},
        {"flac_tags/Überall Ümlaute.flac", "Ä Ö Ü ß", true},
        {"flac_tags/id3_in_front.flac", "", false},
        {"flac_tags/bogus_block_length.flac", "", true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(load(c.file, tt_flac)) << c.file << ": " << data.error;
        EXPECT_EQ(data.tagPresent, c.present) << c.file;
        EXPECT_EQ(data.Tags.Title, c.title) << c.file;
    }
}

TEST_F(VorbisLoad, SmallFilesFail) {
    test::TagTempDir dir;
    const std::string small = dir.file("small.flac");
    // Exactly 512 bytes is refused. The error is the path, " < 512" and kSuffixLoad.
    test::writeFile(small, "fLaC" + std::string(508, '\0'));
    EXPECT_FALSE(vorbis.loadfromfile_vorbis(small, tt_flac));
    EXPECT_EQ(data.error, small + " < 512 (loadfromfile_vorbis)");
}

}  // namespace
}  // namespace pk
