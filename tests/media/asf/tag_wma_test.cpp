// TAdvancedWMA: mapping, write order, messages, and round trips checked with mutagen and ffprobe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "asf_fixture.h"
#include "media/asf/asf_bytes.h"
#include "media/asf/tag_wma_unit.h"
#include "media/asf/wma_messages.h"
#include "media/tag_advanced_unit.h"
#include "platform/textrules.h"
#include "tests/support/run_program.h"

namespace pk {
namespace {

using test::asfFixture;
using test::ScratchFolder;
using ::testing::HasSubstr;

// mutagen's view of a file: one line "name|type|value|language|stream" per attribute value.
std::string mutagenDump(const std::string& file) {
    // Byte values are printed as hex so binary attributes stay on one line. The type column is
    // mutagen's class name with its first three and last nine characters sliced off, which gives
    // the Unicode and DWord seen in the checks below.
    static const char* kScript = R"(
import sys, mutagen.asf
f = mutagen.asf.ASF(sys.argv[1])
for name, values in f.tags.items():
    for v in values:
        value = v.value.hex() if isinstance(v.value, bytes) else v.value
        print("%s|%s|%s|%s|%s" % (name, type(v).__name__[3:-9], value, v.language, v.stream))
)";
    std::optional<std::string> out = test::runProgram({test::python(), "-c", kScript, file});
    // A failed run gives a text that no expectation matches, so the HasSubstr checks fail instead
    // of the test crashing.
    return out.value_or("mutagen failed");
}

std::string ffprobeTag(const std::string& file, const std::string& key) {
    std::optional<std::string> out =
        test::runProgram({"ffprobe", "-v", "error", "-show_entries", "format_tags=" + key, "-of",
                          "default=noprint_wrappers=1:nokey=1", file});
    // Trimming drops ffprobe's trailing newline so values compare directly.
    return out ? std::string(trimView(*out)) : "ffprobe failed";
}

// Returns the text of the first raw tag whose name matches exactly, or "<missing>" when there is
// none.
std::string rawText(const TAdvancedDatahandler& data, const std::string& name) {
    for (const RAdvancedRawTag& raw : data.fMoreTags) {
        if (raw.framename == name)
            return raw.framewertString;
    }
    return "<missing>";
}

uint64_t headerSize(const std::string& bytes) {
    return asf::leValue(bytes.substr(16, 8));
}

// Members are built in declaration order, so data exists before wma is bound to it. Each test gets
// a fresh handler and scratch folder.
struct WmaTagFixture : ::testing::Test {
    TAdvancedDatahandler data;
    TAdvancedWMA wma{data};
    ScratchFolder folder;
};

TEST_F(WmaTagFixture, LoadsFfmpegAttributes) {
    ASSERT_TRUE(wma.loadfromfile_wma(asfFixture("ffmpeg_tags.wma"), tt_wma)) << data.error;
    const RAdvancedTags& t = data.Tags;
    EXPECT_EQ(t.Title, "Tëst Title");
    EXPECT_EQ(t.Artist, "Ärtist");
    EXPECT_EQ(t.Album, "Album X");
    EXPECT_EQ(t.genre, "Rock");
    EXPECT_EQ(t.comment, "Kommentar");
    EXPECT_EQ(t.copyright, "(c) Me");
    EXPECT_EQ(t.composer, "Komponist");
    EXPECT_EQ(t.Track, "3");  // stored as a text by ffmpeg
    EXPECT_EQ(data.tagTyp, tt_wma);
    EXPECT_TRUE(data.tagPresent);
    // Attributes without a mapped field appear as raw tags under upper-case names. Duration, size
    // and bitrate are shown as formatted texts.
    EXPECT_EQ(rawText(data, "DATE"), "2001");
    EXPECT_EQ(rawText(data, "DURATION"), "0:00");
    EXPECT_EQ(rawText(data, "FILESIZE"), "0.00 MB");
    EXPECT_EQ(rawText(data, "BITRATE"), " 23 kBit");
}

TEST_F(WmaTagFixture, LoadsRatingsGroupsAliasesAndUnmappedValues) {
    ASSERT_TRUE(wma.loadfromfile_wma(asfFixture("rating_75.wma"), tt_wma)) << data.error;
    // The fixture's stored rating of 75 loads as 4, while rating_60 further down loads as 0.
    EXPECT_EQ(data.Tags.v_rating, 4);
    EXPECT_EQ(data.Tags.v_groups, "Party/Tanz");
    EXPECT_EQ(data.Tags.orgartist, "Urheber");  // found although the name differs in case
    EXPECT_EQ(data.Tags.copyright, "Verlag");   // WM/Publisher when there is no Copyright
    EXPECT_EQ(data.Tags.bpm, "128");
    EXPECT_EQ(data.Tags.Track, "7");
    // Binary and GUID values are kept as raw tags with empty text. A boolean shows as the kYes
    // text.
    EXPECT_EQ(rawText(data, "WM/PICTURE"), "");
    EXPECT_EQ(rawText(data, "ISVBR"), "Ja");
    EXPECT_EQ(rawText(data, "WM/MEDIACLASSPRIMARYID"), "");
    EXPECT_TRUE(data.fCovers.empty());
    // Every raw tag is marked as WMA.
    for (const RAdvancedRawTag& raw : data.fMoreTags)
        EXPECT_EQ(raw.frametype, tt_wma);

    TAdvancedDatahandler other;
    TAdvancedWMA second(other);
    ASSERT_TRUE(second.loadfromfile_wma(asfFixture("rating_60.wma"), tt_wma));
    EXPECT_EQ(other.Tags.v_rating, 0);
    ASSERT_TRUE(second.loadfromfile_wma(asfFixture("publisher_after_copyright.wma"), tt_wma));
    EXPECT_EQ(other.Tags.copyright, "Eigner");
}

// Each broken fixture must fail both to load and to save, with the fixed message. The bytes must
// stay unchanged, and the folder must hold only the copy, so no temporary file is left behind.
TEST_F(WmaTagFixture, BrokenFilesFailToLoadAndAreNeverWritten) {
    for (const char* file :
         {"header_size_past_end.wma", "object_size_past_end.wma", "object_size_zero.wma",
          "object_count_huge.wma", "ecd_count_huge.wma", "library_length_huge.wma",
          "extension_size_wrong.wma", "content_description_twice.wma", "truncated_prefix.wma",
          "not_asf.wma"}) {
        std::string copy = folder.copy(file);
        EXPECT_FALSE(wma.loadfromfile_wma(copy, tt_wma)) << file;
        EXPECT_EQ(data.error,
                  copy + " konnte nicht geöffnet werden! (loadfromfile_wma verabeitung)");
        EXPECT_FALSE(data.tagPresent);
        std::string before = test::readBytes(copy);
        data.Tags.Title = "Neu";
        EXPECT_FALSE(wma.savetofile_wma(copy, false)) << file;
        EXPECT_EQ(data.error, copy + " konnte nicht geöffnet werden! (savetofile_wma verabeitung)");
        EXPECT_EQ(test::readBytes(copy), before) << file;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                std::filesystem::directory_iterator()),
                  1);
        // Removes the copy so the next iteration's count of one still holds.
        std::filesystem::remove(copy);
    }
}

TEST_F(WmaTagFixture, SavedAttributesReadBackWithMutagenAndFfprobe) {
    // A file name with non-ASCII letters and a dash checks that the path is passed through
    // unchanged.
    std::string file = folder.copy("ffmpeg_tags.wma", "Künstler – Lied ü.wma");
    std::string before = test::readBytes(file);
    ASSERT_TRUE(wma.loadfromfile_wma(file, tt_wma));
    RAdvancedTags& t = data.Tags;
    t.Title = "Neuer Titel ß";
    t.Artist = "";  // removes Author
    t.orgartist = "Urheberin";
    t.Year = "1999";
    t.url = "http://example.org/";
    t.bpm = "121";
    t.encoder = "Kodierer";
    t.Track = "12";
    t.v_rating = 3;
    t.v_groups = "A/B";
    ASSERT_TRUE(wma.savetofile_wma(file, false)) << data.error;

    std::string dump = mutagenDump(file);
    // The Content Description title has neither language nor stream, which mutagen prints as None.
    EXPECT_THAT(dump, HasSubstr("Title|Unicode|Neuer Titel ß|None|None\n"));
    EXPECT_THAT(dump, HasSubstr("WM/OriginalArtist|Unicode|Urheberin|"));
    EXPECT_THAT(dump, HasSubstr("WM/Year|Unicode|1999|"));
    EXPECT_THAT(dump, HasSubstr("WM/AuthorURL|Unicode|http://example.org/|"));
    EXPECT_THAT(dump, HasSubstr("WM/BeatsPerMinute|Unicode|121|"));
    EXPECT_THAT(dump, HasSubstr("WM/EncodedBy|Unicode|Kodierer|"));
    // The track is written as a DWord even though ffmpeg had stored it as text.
    EXPECT_THAT(dump, HasSubstr("WM/TrackNumber|DWord|12|"));
    // v_rating 3 is written as a shared user rating of 50.
    EXPECT_THAT(dump, HasSubstr("WM/SharedUserRating|DWord|50|"));
    // Rating and groups are packed into the Rating text, separated by U+00A1.
    EXPECT_THAT(dump, HasSubstr("Rating|Unicode|KLANGOR\u00a13\u00a1A/B|"));
    EXPECT_THAT(dump, HasSubstr("WM/AlbumTitle|Unicode|Album X|"));  // kept spelling and value
    EXPECT_THAT(dump, HasSubstr("date|Unicode|2001|"));              // unmapped, kept
    EXPECT_THAT(dump, ::testing::Not(HasSubstr("Author|")));
    EXPECT_THAT(dump, ::testing::Not(HasSubstr("title|")));  // the duplicate is gone
    EXPECT_EQ(ffprobeTag(file, "title"), "Neuer Titel ß");
    EXPECT_EQ(ffprobeTag(file, "album"), "Album X");
    EXPECT_EQ(ffprobeTag(file, "track"), "12");

    std::string after = test::readBytes(file);
    // Only the header changes: the bytes after it are identical before and after the save.
    EXPECT_EQ(after.substr(headerSize(after)), before.substr(headerSize(before)));
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path())->path().filename(),
              "Künstler – Lied ü.wma");

    // Reloading into cleared tags must give exactly the tags that were saved.
    RAdvancedTags expected = t;
    data.Tags = {};
    ASSERT_TRUE(wma.loadfromfile_wma(file, tt_wma));
    EXPECT_EQ(data.Tags, expected);
}

TEST_F(WmaTagFixture, FilePropertiesSizeFollowsTheNewHeader) {
    std::string file = folder.copy("plain.wma");
    // Extended Content Description value lengths are 16-bit. 40000 characters take 80000 bytes in
    // UTF-16, which is more than 65535, so the album must move to the Metadata Library.
    data.Tags.Album = std::string(40000, 'x');  // too long for the extended content object
    data.Tags.comment = "kurz";
    ASSERT_TRUE(wma.savetofile_wma(file, false)) << data.error;
    asf::AsfMetadataEditor editor;
    ASSERT_TRUE(editor.open(file));
    // The file size stored in File Properties must match the actual size after the header grew.
    EXPECT_EQ(editor.header().fileSize, std::filesystem::file_size(file));
    EXPECT_EQ(editor.attribute(*editor.indexOf("WM/AlbumTitle")).place,
              asf::AsfPlace::metadataLibrary);
    EXPECT_EQ(editor.attribute(*editor.indexOf("Description")).place,
              asf::AsfPlace::contentDescription);
    EXPECT_THAT(mutagenDump(file), HasSubstr("WM/AlbumTitle|Unicode|" + std::string(40000, 'x')));
}

// Edits run in a fixed order and stop at the first failure. Changes made before the failure stay
// in the file, and later ones are never made.
TEST_F(WmaTagFixture, AFailedEditStopsTheStepsButKeepsEarlierChanges) {
    std::string file = folder.copy("ffmpeg_tags.wma");
    ASSERT_TRUE(wma.loadfromfile_wma(file, tt_wma));
    data.Tags.Artist = "Zuerst";                // Author is written first
    // 40000 characters in UTF-16 exceed the 16-bit length fields of the Content Description.
    data.Tags.Title = std::string(40000, 't');  // does not fit the Content Description
    data.Tags.genre = "Jazz";                   // comes later: not written
    EXPECT_FALSE(wma.savetofile_wma(file, false));
    EXPECT_EQ(data.error, "Bearbeiten fehlgeschlagen (savetofile_wma verabeitung)");
    EXPECT_EQ(ffprobeTag(file, "artist"), "Zuerst");
    EXPECT_EQ(ffprobeTag(file, "title"), "Tëst Title");
    EXPECT_EQ(ffprobeTag(file, "genre"), "Rock");
}

// Saving through a symlink must write the target, keep the link as a link, and keep mode 0640 on
// the target.
TEST_F(WmaTagFixture, RewriteThroughALinkKeepsTheLinkAndThePermissions) {
    std::string target = folder.copy("plain.wma", "ziel.wma");
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    std::string link = (folder.path() / "verweis.wma").string();
    std::filesystem::create_symlink("ziel.wma", link);
    data.Tags.Title = "Über den Link";
    ASSERT_TRUE(wma.savetofile_wma(link, false)) << data.error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(ffprobeTag(target, "title"), "Über den Link");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);  // no temporary file left behind
}

// Rating 0 removes WM/SharedUserRating, but the Rating text still carries 0 and the groups. A
// track of "3/12" leaves the stored DWord at 7, and an empty track removes it.
TEST_F(WmaTagFixture, RatingZeroTrackRulesAndUnmappedAttributesKept) {
    std::string file = folder.copy("rating_75.wma");
    std::string before = mutagenDump(file);
    ASSERT_TRUE(wma.loadfromfile_wma(file, tt_wma));
    data.Tags.v_rating = 0;
    data.Tags.Track = "3/12";
    ASSERT_TRUE(wma.savetofile_wma(file, false)) << data.error;
    std::string dump = mutagenDump(file);
    EXPECT_THAT(dump, ::testing::Not(HasSubstr("WM/SharedUserRating")));
    EXPECT_THAT(dump, HasSubstr("Rating|Unicode|KLANGOR\u00a10\u00a1Party/Tanz|"));
    EXPECT_THAT(dump, HasSubstr("WM/TrackNumber|DWord|7|"));
    // Unmapped attributes must come out of the save identical to their lines before it.
    for (const char* kept : {"WM/Picture|", "IsVBR|", "WM/MediaClassPrimaryID|", "WM/Lyrics|"}) {
        size_t at = before.find(kept);
        ASSERT_NE(at, std::string::npos) << kept;
        // The line is taken up to and including its newline, so a changed, longer value cannot
        // match as a prefix.
        std::string line = before.substr(at, before.find('\n', at) - at + 1);
        EXPECT_THAT(dump, HasSubstr(line));
    }
    data.Tags.Track = "";
    ASSERT_TRUE(wma.savetofile_wma(file, false)) << data.error;
    EXPECT_THAT(mutagenDump(file), ::testing::Not(HasSubstr("WM/TrackNumber")));
}

// Goes through the generic tag facade: the type is detected as WMA, and kill removes the mapped
// attributes but leaves the picture and a Rating text with rating 0 and no groups.
TEST_F(WmaTagFixture, FacadeLoadsAndKillsWmaFiles) {
    ScratchFolder scratch;
    std::string file = scratch.copy("rating_75.wma");
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(file, false)) << tag.Error();
    EXPECT_EQ(tag.TagTyp(), tt_wma);
    EXPECT_EQ(tag.Tags().v_rating, 4);
    ASSERT_TRUE(tag.kill(file, {})) << tag.Error();
    std::string dump = mutagenDump(file);
    EXPECT_THAT(dump, HasSubstr("Rating|Unicode|KLANGOR\u00a10\u00a1|"));
    for (const char* gone :
         {"Title|", "WM/SharedUserRating", "WM/OriginalArtist", "WM/BPM", "WM/Publisher"}) {
        EXPECT_THAT(dump, ::testing::Not(HasSubstr(gone))) << gone;
    }
    EXPECT_THAT(dump, HasSubstr("WM/Picture|"));
}

// The messages are fixed texts. Open and write failures are format strings taking the file name
// through %s.
TEST(WmaMessages, TextsAreTheSystems) {
    struct Case {
        std::string_view text, expected;
    };
    const Case cases[] = {
        {wma_messages::kOpenFailed, "%s konnte nicht geöffnet werden!"},
        {wma_messages::kWriteFailed, "%s konnte nicht geschrieben werden!"},
        {wma_messages::kEditFailed, "Bearbeiten fehlgeschlagen"},
        {wma_messages::kLoadSuffix, " (loadfromfile_wma verabeitung)"},
        {wma_messages::kSaveSuffix, " (savetofile_wma verabeitung)"},
        {wma_messages::kYes, "Ja"},
        {wma_messages::kNo, "Nein"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace pk
