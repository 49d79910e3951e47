// Writing ID3v2.3 tags: what mutagen reads back, what survives, and saves that must not happen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "media/id3v2/id3v2_messages.h"
#include "media/id3v2/tag_advanced_id3_unit.h"
#include "media/tag_advanced_unit.h"
#include "tests/media/id3v2/tag_test_util.h"

namespace pk {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Every frame mutagen sees, one "ID<TAB>value" line each, in file order.
constexpr const char* kDumpId3 = R"(
import sys
from mutagen.id3 import ID3
t = ID3(sys.argv[1], translate=False)
print("version\t%d" % t.version[1])
for f in t.values():
    n = f.FrameID
    if n == "APIC": v = "%s %d %s" % (f.mime, f.type, f.data.hex())
    elif n == "POPM": v = "%s %d" % (f.email, f.rating)
    elif n == "PRIV": v = f.owner + "|" + f.data.decode("latin-1")
    elif n == "POSS": v = "%d %d" % (f.format, f.position)
    elif n == "COMM": v = "%s|%s|%s" % (f.lang, f.desc, f.text[0])
    elif n == "WOAR": v = f.url
    elif hasattr(f, "text"): v = str(f.text[0])
    else: v = "?"
    print("%s\t%s" % (n, v))
)";

// Lowercase hex of every byte, high nibble first, the form Python's bytes.hex() prints: 'Z' (0x5A)
// becomes "5a", so 150 such bytes give 300 characters.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Each test gets its own TagTempDir and one datahandler that id3 both reads into and writes from,
// so load, fillModel and save all act on the same Tags and fCovers.
class Id3Save : public ::testing::Test {
  protected:
    // Every test runs under a German UTF-8 locale; TearDown removes LC_ALL again so the setting
    // does not reach later tests.
    void SetUp() override { ::setenv("LC_ALL", "de_DE.UTF-8", 1); }
    void TearDown() override { ::unsetenv("LC_ALL"); }

    // Tags and covers are emptied first so nothing from fillModel or an earlier load can survive
    // into a comparison; the loader's error text stays in data.error.
    bool load(const std::string& file) {
        data.Tags = {};
        data.fCovers.clear();
        return id3.loadfromfile_id3v2(file, tt_id3v2, true);
    }
    bool save(const std::string& file, bool unicode = false, bool keintag = false) {
        // No progress callback; keintag set removes the tag instead of writing one, as
        // KillRemovesExactlyTheOldTag shows.
        return id3.savetofile_id3v2(file, keintag, {}, unicode);
    }
    void fillModel(const std::string& title) {
        // Clearing the covers keeps the count at one when the model is filled again in a loop; the
        // Tags fields are overwritten, not reset.
        data.fCovers.clear();
        RAdvancedTags& t = data.Tags;
        // The surrounding spaces do not reach the file: expectedDump holds the title without them.
        t.Title = "  " + title + " ";
        t.Artist = "Künstlerin";
        t.Album = "Album";
        t.Year = "2024";
        t.genre = "Techno";
        t.Track = "4/12";
        t.comment = "Schön";
        t.orgartist = "Original";
        t.composer = "Komponist";
        t.url = "http://example.org/x";
        t.copyright = "(c) 2024";
        t.encoder = "pk";
        t.bpm = "120";
        // Rating 3 shows up in POPM as 128 under the Windows Media Player owner; the groups travel
        // inside the PRIV frame.
        t.v_rating = 3;
        t.v_groups = "Party/Küche";
        // Written as POSS with time-stamp format 2, which the ID3v2 standard defines as
        // milliseconds.
        t.v_synchpos = 4321;
        RCover cover;
        cover.CoverType = 4;
        cover.CoverMime = "image/png";
        cover.CoverStream = TBytes(150, 0x5A);
        data.fCovers.push_back(cover);
    }

    test::TagTempDir dir;
    TAdvancedDatahandler data;
    // Members are initialised in declaration order, so data already exists when id3 is bound to
    // it.
    TAdvancedID3 id3{data};
};

// The exact dump for a model from fillModel, frames in file order; the picture is 150 'Z' bytes,
// the same 0x5A bytes the cover holds.
std::string expectedDump(const std::string& title) {
    return "version\t3\nTIT2\t" + title +
           "\nTPE1\tKünstlerin\nTALB\tAlbum\nTYER\t2024\nTCON\tTechno\nTRCK\t4/12\n"
           "TOPE\tOriginal\nTCOM\tKomponist\nWOAR\thttp://example.org/x\nCOMM\tdeu||Schön\n"
           "TCOP\t(c) 2024\nTENC\tpk\nTBPM\t120\nPRIV\t|KLANGOR¡3¡Party/Küche\n"
           "POPM\tWindows Media Player 9 Series 128\nPOSS\t2 4321\nAPIC\timage/png 4 " +
           hex(std::string(150, 'Z')) + "\n";
}

TEST_F(Id3Save, MutagenReadsWhatWeWriteInAnsiAndUtf16) {
    const std::string audio = test::readFile(test::dataFile("id3v2/no_tag.mp3"));
    // Both passes copy the untagged file again under the same name; copy overwrites, so each pass
    // starts without a tag.
    for (const bool unicode : {false, true}) {
        // ☃ has no Latin-1 byte, so only the UTF-16 pass carries it.
        const std::string title = unicode ? "Grüße ☃" : "Grüße";
        const std::string file = dir.copy("id3v2/no_tag.mp3", "Ünïcödé.mp3");
        fillModel(title);
        ASSERT_TRUE(save(file, unicode)) << data.error;
        EXPECT_EQ(test::mutagen(kDumpId3, file), expectedDump(title)) << unicode;

        const RAdvancedTags written = data.Tags;
        ASSERT_TRUE(load(file));
        EXPECT_EQ(data.Tags, written);
        ASSERT_EQ(data.fCovers.size(), 1u);
        EXPECT_EQ(data.fCovers[0].CoverStream, TBytes(150, 0x5A));
        const std::string bytes = test::readFile(file);
        // Everything after the new tag must equal the untagged file, so the audio was neither cut
        // nor shifted.
        EXPECT_EQ(bytes.substr(static_cast<size_t>(data.tagSize)), audio);
        EXPECT_EQ(data.fMoreTags.size(), 0u);
        // A single entry shows the save left no temporary or backup file beside the target, even
        // with a non-ASCII name.
        EXPECT_EQ(dir.names(), std::vector<std::string>{"Ünïcödé.mp3"});
    }
}

// Without Unicode, a text whose single bytes would begin like a byte-order mark (FF FE, FE FF,
// EF BB BF) is written as UTF-16; read as single bytes it would come back as other text.
TEST_F(Id3Save, AnsiTextsThatBeginLikeAByteOrderMarkAreWrittenAsUtf16) {
    const std::string file = dir.copy("id3v2/no_tag.mp3");
    data.Tags.Title = "ÿþDie Ärzte";
    data.Tags.Artist = "þÿKünstler";
    data.Tags.comment = "ï»¿Kommentar";
    data.Tags.Album = "Album";
    ASSERT_TRUE(save(file)) << data.error;
    const std::string bytes = test::readFile(file);
    // An ID3v2.3 frame header is 10 bytes (ID, size, flags), so the byte after it is the text
    // encoding: 1 for UTF-16 with byte-order mark, 0 for Latin-1.
    EXPECT_EQ(bytes.at(bytes.find("TIT2") + 10), '\x01');
    EXPECT_EQ(bytes.at(bytes.find("TPE1") + 10), '\x01');
    EXPECT_EQ(bytes.at(bytes.find("COMM") + 10), '\x01');
    // Album starts with plain letters and stays single-byte.
    EXPECT_EQ(bytes.at(bytes.find("TALB") + 10), '\x00');
    EXPECT_EQ(test::mutagen(kDumpId3, file),
              "version\t3\nTIT2\tÿþDie Ärzte\nTPE1\tþÿKünstler\nTALB\tAlbum\n"
              "COMM\tdeu||ï»¿Kommentar\n");
    const RAdvancedTags written = data.Tags;
    ASSERT_TRUE(load(file));
    EXPECT_EQ(data.Tags, written);
}

TEST_F(Id3Save, UnknownFramesSurviveByteForByteAfterThePictures) {
    const std::string file = dir.copy("id3v2/crafted_v23_raw.mp3");
    // Frames the model cannot hold are kept by load and written back by save.
    ASSERT_TRUE(load(file));
    RCover cover;
    cover.CoverMime = "image/jpeg";
    cover.CoverStream = TBytes(120, 1);
    data.fCovers.push_back(cover);
    ASSERT_TRUE(save(file));
    const std::string bytes = test::readFile(file);
    // Both searches include frame ID, size and flag bytes as well as the body, so any re-encoding,
    // re-flagging or resizing of these frames makes find fail.
    const size_t txxx = bytes.find("TXXX\0\0\0\x0D\0\0\0KEY\0value \x01\x02"s);
    const size_t talb = bytes.find("TALB\0\0\0\x04\0\x80x\x9C\x01\x02"s);
    ASSERT_NE(txxx, std::string::npos);
    ASSERT_NE(talb, std::string::npos);
    // Kept frames come after the pictures and keep their original order among themselves.
    EXPECT_GT(txxx, bytes.find("APIC"));
    EXPECT_GT(talb, txxx);
}

TEST_F(Id3Save, Version22And24TagsBecomeVersion23) {
    const std::string v22 = dir.copy("id3v2/crafted_v22.mp3");
    ASSERT_TRUE(load(v22));
    ASSERT_TRUE(save(v22));
    // The version 2.2 frames come back under version 2.3 IDs, and mutagen reports minor version 3.
    EXPECT_EQ(test::mutagen(kDumpId3, v22),
              "version\t3\nTIT2\tTitel 22\nTPE1\tArtist 22\nTCON\tRock\nCOMM\tdeu||hi\n");

    const std::string v24 = dir.copy("id3v2/crafted_v24_unsync_frame.mp3");
    ASSERT_TRUE(load(v24));
    // The picture as the loader decoded it; mutagen must see exactly these bytes in the rewritten
    // APIC frame.
    const TBytes picture = data.fCovers.at(0).CoverStream;
    ASSERT_TRUE(save(v24));
    const std::string dump = test::mutagen(kDumpId3, v24);
    EXPECT_NE(dump.find("APIC\timage/jpeg 3 " + hex(std::string(picture.begin(), picture.end()))),
              std::string::npos)
        << dump;
}

TEST_F(Id3Save, EmptyModelWritesNoTagButKeepsTheAudio) {
    const std::string file = dir.copy("id3v2/no_tag.mp3");
    const std::string before = test::readFile(file);
    ASSERT_TRUE(load(file));
    ASSERT_TRUE(save(file));
    // No old tag and nothing to write: the file stays byte-identical and no other file appears.
    EXPECT_TRUE(test::readFile(file) == before);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"no_tag.mp3"});
}

TEST_F(Id3Save, KillRemovesExactlyTheOldTag) {
    const std::string none = dir.copy("id3v2/no_tag.mp3");
    struct stat before {};
    ::stat(none.c_str(), &before);
    // Removing a tag that is not there succeeds without replacing the file.
    ASSERT_TRUE(save(none, false, true));
    struct stat after {};
    ::stat(none.c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);  // not rewritten

    const std::string tagged = dir.copy("id3v2/lame_v23_latin1.mp3");
    const std::string bytes = test::readFile(tagged);
    ASSERT_TRUE(load(tagged));
    // The old tag's size as the loader measured it; after removal the file must be exactly the
    // bytes that followed it.
    const auto tagSize = static_cast<size_t>(data.tagSize);
    ASSERT_TRUE(save(tagged, false, true));
    EXPECT_EQ(test::readFile(tagged), bytes.substr(tagSize));
}

TEST_F(Id3Save, TagsNotReadCompletelyAreNeverReplaced) {
    struct Case {
        const char* file;
        bool keintag;
        const char* message;
    };
    // The last case shows that even tag removal is refused when the tag claims to run past the
    // file end.
    const std::vector<Case> cases{
        {"bogus_frame_size.mp3", false, "beschädigt"},
        {"huge_tag_size.mp3", false, "länger als die Datei"},
        {"bogus_tag_size.mp3", false, "länger als die Datei"},
        {"bogus_tag_size.mp3", true, "länger als die Datei"},
    };
    for (const Case& c : cases) {
        const std::string file = dir.copy("id3v2/"s + c.file);
        const std::string before = test::readFile(file);
        // The load result is ignored because these files may fail to load; the title gives save
        // something to write.
        load(file);
        data.Tags.Title = "Neu";
        EXPECT_FALSE(save(file, false, c.keintag)) << c.file;
        // rfind from position 0 is a prefix test: the error must start with "savtofileid3v2: ".
        EXPECT_EQ(data.error.rfind("savtofileid3v2: ", 0), 0u) << data.error;
        EXPECT_NE(data.error.find(c.message), std::string::npos) << data.error;
        EXPECT_TRUE(test::readFile(file) == before) << c.file;
        EXPECT_EQ(dir.names().size(), 1u) << c.file;
        // Removed so the one-file count holds for the next case, which may use another name.
        fs::remove(file);
    }
    // A tag above the read limit was only read in part.
    const std::string huge = dir.file("huge.mp3");
    const std::string audio = test::readFile(test::dataFile("id3v2/no_tag.mp3"));
    // A short TIT2 frame padded with 5300000 zero bytes, placed between an ID3 header and the
    // untagged audio.
    const std::string body = "TIT2\0\0\0\x02\0\0\0a"s + std::string(5300000, '\0');
    test::writeFile(huge, "ID3\x03\0\0\x02\x43\x3E\x2C"s + body + audio);
    // Load still succeeds but records that the tag is longer than its buffer, and save then
    // refuses.
    ASSERT_TRUE(load(huge));
    EXPECT_EQ(data.error, "ID3v2-Tag header len error [>buffer]");
    EXPECT_FALSE(save(huge));
    EXPECT_NE(data.error.find("beschädigt oder zu groß"), std::string::npos) << data.error;
    fs::remove(huge);
    // Removing a damaged tag whose extent is known is fine.
    const std::string file = dir.copy("id3v2/bogus_frame_size.mp3");
    // With keintag a damaged tag of known size is removed; the result equals no_tag.mp3, so that
    // fixture is this audio behind a tag.
    EXPECT_TRUE(save(file, false, true)) << data.error;
    EXPECT_EQ(test::readFile(file), test::readFile(test::dataFile("id3v2/no_tag.mp3")));
}

TEST_F(Id3Save, SmallOrMissingFilesFail) {
    const std::string small = dir.file("small.mp3");
    // Exactly 512 bytes is already too small; the message names the path.
    test::writeFile(small, std::string(512, 'x'));
    EXPECT_FALSE(save(small));
    EXPECT_EQ(data.error, "savtofileid3v2: " + small + " < 512");
    // A missing file fails with the same prefix and is not created, as names shows.
    EXPECT_FALSE(save(dir.file("fehlt.mp3")));
    EXPECT_EQ(data.error.rfind("savtofileid3v2: ", 0), 0u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"small.mp3"});
}

TEST_F(Id3Save, OversizedTagFailsWithTheFrameName) {
    const std::string file = dir.copy("id3v2/no_tag.mp3");
    const std::string before = test::readFile(file);
    RCover cover;
    cover.CoverMime = "image/jpeg";
    // A cover this large makes the tag too big to build; the error names APIC and the build
    // suffix, and the file stays as it was.
    cover.CoverStream = TBytes(5242850, 7);
    data.fCovers.push_back(cover);
    EXPECT_FALSE(save(file));
    EXPECT_EQ(data.error, "savtofileid3v2: TagSize error APIC (createtagbuf)");
    EXPECT_TRUE(test::readFile(file) == before);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"no_tag.mp3"});
}

TEST_F(Id3Save, SymlinkAndPermissionsStay) {
    const std::string target = dir.copy("id3v2/lame_v23_latin1.mp3");
    ::chmod(target.c_str(), 0640);
    const std::string link = dir.file("link.mp3");
    fs::create_symlink(target, link);
    ASSERT_TRUE(load(link));
    data.Tags.Title = "Über den Link";
    ASSERT_TRUE(save(link));
    EXPECT_TRUE(fs::is_symlink(link));
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Loading the target, not the link, shows the new title went into the file the link points to.
    ASSERT_TRUE(load(target));
    EXPECT_EQ(data.Tags.Title, "Über den Link");
}

TEST_F(Id3Save, ProgressStepsInOrder) {
    const std::string file = dir.copy("id3v2/lame_v23_latin1.mp3");
    ASSERT_TRUE(load(file));
    std::vector<std::string> steps;
    const PcbTagUserProcess progress = [&steps](int64_t, int64_t, const std::string& inf) {
        // Records each distinct step once: repeated calls with the same text add nothing.
        if (steps.empty() || steps.back() != inf) {
            steps.push_back(inf);
        }
    };
    ASSERT_TRUE(id3.savetofile_id3v2(file, false, progress, false));
    EXPECT_EQ(steps, (std::vector<std::string>{"Preset", "tagcreate", "copydata", "(copy data)",
                                               "movefile"}));
}

TEST_F(Id3Save, FacadeServesMp3Files) {
    // The facade picks the ID3v2 reader for this file itself, as TagTyp shows.
    TAdvancedTag tag;
    const std::string file = dir.copy("id3v2/mutagen_v23_utf16.mp3", "lied.mp3");
    ASSERT_TRUE(tag.loadfromfile(file, true)) << tag.Error();
    EXPECT_EQ(tag.TagTyp(), tt_id3v2);
    EXPECT_EQ(tag.Tags().Title, "Grüße aus Köln");
    tag.Tags().Title = "Neuer Titel";
    // Saved as UTF-16 with only the title changed; position, cover and the TXXX frame from the
    // fixture must survive the reload.
    ASSERT_TRUE(tag.savetofile(file, {}, true)) << tag.Error();
    ASSERT_TRUE(tag.loadfromfile(file, true));
    EXPECT_EQ(tag.Tags().Title, "Neuer Titel");
    EXPECT_EQ(tag.Tags().v_synchpos, 12345);
    EXPECT_EQ(tag.Covers().size(), 1u);
    EXPECT_EQ(tag.moretags().at(0).framename, "TXXX");
}

TEST(Id3Messages, Texts) {
    // Note the leading space in kSuffixLoad and kSuffixBuild but not in kSuffixFrames.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {id3msg::kSuffixLoad, " (loadfromfileid3v2)"},
        {id3msg::kSuffixFrames, "(loadfromfileid3v2)"},
        {id3msg::kSuffixBuild, " (createtagbuf)"},
        {id3msg::kPrefixSave, "savtofileid3v2: "},
        {id3msg::kHeaderTooShort, "id3v2 header len error [<10Bytes]"},
        {id3msg::kHeaderTooLong, "ID3v2-Tag header len error [>buffer]"},
        {id3msg::kTagSize, "TagSize error "},
        {id3msg::kCopyFailed, "Fehler beim kopieren der Daten"},
        {id3msg::kCopySuffix, " (2)"},
        {id3msg::kStepCopyInf, "(copy data)"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace pk
