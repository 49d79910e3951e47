// Rewriting FLAC metadata: block order, audio kept, what mutagen and flac read back, and saves
// that must not happen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "media/flac/flac_blocks.h"
#include "media/flac/flac_messages.h"
#include "media/tag_advanced_unit.h"
#include "media/vorbis/tag_advanced_vorbis_unit.h"
#include "media/vorbis/vorbis_messages.h"
#include "tests/media/id3v2/tag_test_util.h"
#include "tests/support/run_program.h"

namespace pk {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Prints every Vorbis comment as NAME=value, then each picture's type, MIME type, width x height,
// depth and data length, all in file order. The expected text therefore checks order as well as
// content.
constexpr const char* kDumpFlac = R"(
import sys
from mutagen.flac import FLAC
f = FLAC(sys.argv[1])
for k, v in f.tags:
    print("%s=%s" % (k, v))
for p in f.pictures:
    print("picture %d %s %dx%d depth %d %d bytes" % (p.type, p.mime, p.width, p.height, p.depth, len(p.data)))
)";

// "type:length" of every block, "last" marking the block flagged as last.
std::vector<std::string> blockList(const std::string& bytes) {
    std::vector<std::string> out;
    for (const flac::BlockRef& b : flac::walkBlocks(bytes).blocks) {
        out.push_back(std::to_string(b.type) + ":" + std::to_string(b.length) +
                      (b.last ? " last" : ""));
    }
    return out;
}

// Returns the bytes from the first audio frame on. Comparing them before and after a save shows
// the audio was copied unchanged.
std::string audioOf(const std::string& bytes) {
    return bytes.substr(static_cast<size_t>(flac::walkBlocks(bytes).audioStart));
}

// Gives the file's bytes as TBytes, the type a cover's CoverStream takes.
TBytes fileBytes(const std::string& path) {
    const std::string s = test::readFile(path);
    return {s.begin(), s.end()};
}

class FlacSave : public ::testing::Test {
  protected:
    // The handler is cleared first because one TAdvancedDatahandler serves every load within a
    // test.
    bool load(const std::string& file) {
        data.Tags = {};
        data.fCovers.clear();
        data.fMoreTags.clear();
        return vorbis.loadfromfile_vorbis(file, tt_flac);
    }
    bool save(const std::string& file) {
        return vorbis.savetofile_vorbis(file, false, tt_flac, {});
    }

    test::TagTempDir dir;
    TAdvancedDatahandler data;
    // vorbis works on data: loads fill it, and saves write what it holds.
    TAdvancedVORBIS vorbis{data};
};

TEST_F(FlacSave, CommentsPicturesAndPaddingReadBackByMutagenAndFlac) {
    // The copy gets a name with a non-ASCII letter, checked at the end to be the only file left.
    const std::string file = dir.copy("flac_tags/flac_basic.flac", "Lied ä.flac");
    const std::string before = test::readFile(file);
    ASSERT_TRUE(load(file));
    // The surrounding spaces are trimmed by the save, as checked below.
    data.Tags.Title = " Neuer Titel ";
    data.Tags.comment = "Kommentar ☃";
    data.Tags.bpm = "99";
    RCover png;
    png.CoverType = 4;
    png.CoverMime = "image/png";
    // Any bytes will do, since this cover only exists to be emptied and then replaced.
    png.CoverStream = fileBytes(test::dataFile("flac_tags/../id3v2/no_tag.mp3"));
    data.fCovers.push_back(png);
    data.fCovers[1].CoverStream.clear();  // an empty picture is left out
    // The second cover becomes a copy of the first with type 18, so two JPEG pictures are written.
    RCover real = data.fCovers[0];
    real.CoverType = 18;
    data.fCovers[1] = real;
    ASSERT_TRUE(save(file)) << data.error;
    EXPECT_EQ(data.Tags.Title, "Neuer Titel");

    const std::string after = test::readFile(file);
    // The blocks are STREAMINFO, comments, two PICTUREs and 256 bytes of PADDING flagged last.
    // Each PICTURE is 4 + 4 + 10 + 4 + 16 + 4 + 225 = 267 bytes.
    EXPECT_EQ(blockList(after),
              (std::vector<std::string>{"0:34", "4:268", "6:267", "6:267", "1:256 last"}));
    EXPECT_TRUE(audioOf(after) == audioOf(before));
    // ORGANIZATION and COMPOSER both carry the composer. The new COMMENT and BPM follow the
    // comments kept from the file, and REPLAYGAIN comes after them.
    EXPECT_EQ(test::mutagen(kDumpFlac, file),
              "TITLE=Neuer Titel\nARTIST=Flac Künstler\nALBUM=Flac Album\nTRACKNUMBER=2\n"
              "GENRE=Ambient\nDATE=2011\nORGANIZATION=Komponistin\nCOMMENT=Kommentar ☃\nBPM=99\n"
              "COMPOSER=Komponistin\nREPLAYGAIN_TRACK_GAIN=-3 dB\n"
              "picture 3 image/jpeg 4x2 depth 24 225 bytes\n"
              "picture 18 image/jpeg 4x2 depth 24 225 bytes\n");
    // flac must be able to test-decode the rewritten file.
    EXPECT_TRUE(test::runProgram({"/usr/bin/flac", "-t", "-s", file}).has_value());
    // No temporary file is left beside the saved one.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"Lied ä.flac"});
}

TEST_F(FlacSave, OtherBlocksKeepTheirOrder) {
    const std::string file = dir.copy("flac_tags/mutagen_pictures.flac");
    const std::string before = test::readFile(file);
    ASSERT_TRUE(load(file));
    ASSERT_TRUE(save(file)) << data.error;
    const std::string after = test::readFile(file);
    const std::vector<std::string> blocks = blockList(after);
    // mutagen_pictures keeps six blocks. The SEEKTABLE stays ahead of the comments, and padding is
    // still written last.
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[0], "0:34");
    EXPECT_EQ(blocks[1].substr(0, 2), "3:");
    EXPECT_EQ(blocks[2].substr(0, 2), "4:");
    EXPECT_EQ(blocks[5], "1:256 last");
    EXPECT_TRUE(audioOf(after) == audioOf(before));
    const std::string dump = test::mutagen(kDumpFlac, file);
    EXPECT_NE(dump.find("picture 4 image/png 2x4 depth 8"), std::string::npos) << dump;
    EXPECT_NE(dump.find("TITLE=Zwei Bilder\nENCODER=mutagen\n"), std::string::npos) << dump;
}

TEST_F(FlacSave, KillThroughTheFacadeLeavesVendorOnly) {
    const std::string file = dir.copy("flac_tags/flac_basic.flac");
    TAdvancedTag tag;
    ASSERT_TRUE(tag.kill(file, {})) << tag.Error();
    const std::string after = test::readFile(file);
    // 4:37 is an empty comment block: a 4-byte vendor length, the 29-byte vendor string and a
    // 4-byte count of zero.
    EXPECT_EQ(blockList(after), (std::vector<std::string>{"0:34", "4:37", "1:256 last"}));
    ASSERT_TRUE(tag.loadfromfile(file, true));
    EXPECT_EQ(tag.TagTyp(), tt_flac);
    EXPECT_EQ(tag.Tags().Title, "");
    EXPECT_TRUE(tag.Covers().empty());
    EXPECT_TRUE(tag.moretags().empty());
}

TEST_F(FlacSave, MetadataNotReadCompletelyIsNeverRewritten) {
    struct Case {
        const char* file;
        const char* message;
    };
    // Each file's metadata is damaged or preceded by other data. The message text is expected
    // inside the error.
    const std::vector<Case> cases{
        {"bogus_block_length.flac", "beschädigt"},
        {"comments_300.flac", "beschädigt"},
        {"id3_in_front.flac", "Keine FLAC-Datei"},
    };
    for (const Case& c : cases) {
        const std::string file = dir.copy("flac_tags/"s + c.file);
        const std::string before = test::readFile(file);
        // Loading may succeed, as the load tests show for these files, yet the save must refuse
        // anyway.
        load(file);
        data.Tags.Title = "Neu";
        EXPECT_FALSE(save(file)) << c.file;
        EXPECT_EQ(data.error.rfind("savtofileid3v2: ", 0), 0u) << data.error;
        EXPECT_NE(data.error.find(c.message), std::string::npos) << data.error;
        // The file must be byte for byte as before, and no temporary file may be left.
        EXPECT_TRUE(test::readFile(file) == before) << c.file;
        EXPECT_EQ(dir.names().size(), 1u) << c.file;
        // Removing the copy keeps the file count at one for the next case.
        fs::remove(file);
    }
}

TEST_F(FlacSave, SmallOrMissingFilesFail) {
    const std::string small = dir.file("small.flac");
    // 4 + 508 = 512 bytes, so a file of exactly 512 bytes is still refused.
    test::writeFile(small, "fLaC" + std::string(508, '\0'));
    EXPECT_FALSE(save(small));
    EXPECT_EQ(data.error, "savtofileid3v2: " + small + " < 512");
    // A missing file fails too and creates nothing, as the name list shows.
    EXPECT_FALSE(save(dir.file("fehlt.flac")));
    EXPECT_EQ(data.error.rfind("savtofileid3v2: ", 0), 0u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"small.flac"});
}

TEST_F(FlacSave, ProgressSteps) {
    const std::string file = dir.copy("flac_tags/flac_basic.flac");
    ASSERT_TRUE(load(file));
    std::vector<std::string> steps;
    // The callback may report the same step many times. Only changes are kept, so the list shows
    // the order of the steps.
    const PcbTagUserProcess progress = [&steps](int64_t, int64_t, const std::string& inf) {
        if (steps.empty() || steps.back() != inf) {
            steps.push_back(inf);
        }
    };
    ASSERT_TRUE(vorbis.savetofile_vorbis(file, false, tt_flac, progress));
    EXPECT_EQ(steps, (std::vector<std::string>{"Preset", "CopyMetaBlockData", "CreateTagFrame",
                                               "CreateCoverFrame", "CopyAudioData", "movefile"}));
}

// Pins the message and step texts. The save errors checked above all begin with kPrefixSave.
TEST(VorbisFlacMessages, Texts) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {vorbismsg::kSuffixLoad, " (loadfromfile_vorbis)"},
        {flacmsg::kPrefixSave, "savtofileid3v2: "},
        {flacmsg::kMoveFailed, "Fehler beim kopieren der Daten (move)"},
        {flacmsg::kStepCopyMeta, "CopyMetaBlockData"},
        {flacmsg::kStepTagFrame, "CreateTagFrame"},
        {flacmsg::kStepCoverFrame, "CreateCoverFrame"},
        {flacmsg::kStepCopyAudio, "CopyAudioData"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace pk
