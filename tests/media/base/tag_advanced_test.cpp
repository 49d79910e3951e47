/*
 * Tests TAdvancedTag, the facade that picks a tag format by file kind. It covers which extensions
 * support what, how unsupported and missing files fail, what cleanup keeps, and how covers are
 * loaded, typed and decoded. Decoding goes through a replaceable image decoder: RecordingDecoder
 * is installed to see which formats are tried and in what order, and the header decoder is fed cut
 * pictures. The last test reuses one tag object across all formats.
 */
#include <gtest/gtest.h>

#include "media/filetype_unit.h"
#include "media/tag_advanced_unit.h"
#include "tests/media/base/test_util.h"

namespace pk {
namespace {

using pktest::fixture;
using pktest::readBytes;

TEST(AdvancedTag, SupportByExtension) {
    struct Case {
        const char* file;
        RTagSupport expected;
    } cases[] = {
        {"a.mp3", {true, true, true, true}},     {"a.MP2", {true, true, true, true}},
        {"a.m4a", {true, true, true, true}},     {"a.wmv", {true, true, false, true}},
        {"a.wma", {true, true, false, true}},    {"a.flac", {true, true, true, false}},
        {"a.ogg", {true, false, false, false}},  {"a.mid", {true, false, false, false}},
        {"a.wav", {true, false, false, false}},  {"a.aiff", {false, false, false, false}},
        {"a.txt", {false, false, false, false}},
    };
    // The extension is matched without regard to letter case, as a.MP2 shows, and unknown kinds
    // like AIFF or text support nothing.
    for (const Case& c : cases) {
        RTagSupport s = TAdvancedTag::tagsupport(c.file);
        EXPECT_EQ(s.supportread, c.expected.supportread) << c.file;
        EXPECT_EQ(s.supportwrite, c.expected.supportwrite) << c.file;
        EXPECT_EQ(s.supportcover, c.expected.supportcover) << c.file;
        EXPECT_EQ(s.supportrating, c.expected.supportrating) << c.file;
    }
}

TEST(AdvancedTag, UnsupportedAndMissingFiles) {
    pktest::TempDir dir;
    std::string txt = dir.file("notiz.txt");
    pktest::writeBytes(txt, {'h', 'i'});
    std::string ogg = dir.file("a.ogg");
    pktest::writeBytes(ogg, {'O', 'g', 'g', 'S'});

    TAdvancedTag tag;
    tag.Tags().Title = "left over";
    // Loading a file of no known kind still succeeds but clears fields left from before and marks
    // the tag unsupported; saving it then fails without an error text.
    ASSERT_TRUE(tag.loadfromfile(txt, true));
    EXPECT_EQ(tag.TagTyp(), tt_unsupported);
    EXPECT_EQ(tag.supportedtags(), RAdvancedTags());
    EXPECT_FALSE(tag.savetofile(txt, nullptr, false));
    EXPECT_EQ(tag.Error(), "");
    EXPECT_FALSE(tag.savetofile(ogg, nullptr, false));
    EXPECT_FALSE(tag.kill(ogg, nullptr));
    // Neither the failed save nor the failed kill changed the Ogg file.
    EXPECT_EQ(readBytes(ogg), (std::vector<uint8_t>{'O', 'g', 'g', 'S'}));

    std::string missing = dir.file("weg.mp3");
    EXPECT_FALSE(tag.loadfromfile(missing, false));
    // A missing file fails load and save alike with the same not-found text.
    EXPECT_EQ(tag.Error(), missing + " Datei wurde nicht gefunden");
    EXPECT_FALSE(tag.savetofile(missing, nullptr, false));
    EXPECT_EQ(tag.Error(), missing + " Datei wurde nicht gefunden");
    EXPECT_FALSE(tag.kill(missing, nullptr));
}

TEST(AdvancedTag, CleanupKeepsRawFramesOnRequest) {
    TAdvancedTag tag;
    RAdvancedTags fields;
    fields.Title = "T";
    fields.v_rating = 4;
    tag.setsupportedtags(fields);
    tag.dataHandler().fMoreTags.push_back({tt_id3v2, "TXXX", {0, 0}, false, {1}, "x", 10, 11});
    tag.dataHandler().bufRW[100] = 7;
    ASSERT_TRUE(tag.SetCoverFromFile(fixture("mp3/covers/front.png"), 3));
    // With true, the extra frames in moretags stay while fields and covers are reset; the
    // read-write buffer is zeroed but keeps its size.
    tag.cleanup(true);
    EXPECT_EQ(tag.supportedtags(), RAdvancedTags());
    EXPECT_TRUE(tag.Covers().empty());
    EXPECT_EQ(tag.moretags().size(), 1u);
    EXPECT_EQ(tag.dataHandler().bufRW[100], 0);
    EXPECT_EQ(tag.dataHandler().bufRW.size(), 5242881u);
    tag.cleanup(false);
    EXPECT_TRUE(tag.moretags().empty());
}

TEST(AdvancedTag, CoversFromFilesAndTheirMimeTypes) {
    pktest::TempDir dir;
    std::string odd = dir.copyFixture("mp3/covers/front.png", "bild.gif");
    TAdvancedTag tag;
    ASSERT_TRUE(tag.SetCoverFromFile(fixture("mp3/covers/front.png"), 3));
    ASSERT_TRUE(tag.SetCoverFromFile(fixture("mp3/covers/front.jpg"), 4));
    ASSERT_TRUE(tag.SetCoverFromFile(fixture("mp3/covers/back.bmp"), 30));
    ASSERT_TRUE(tag.SetCoverFromFile(odd, 0));
    EXPECT_FALSE(tag.SetCoverFromFile(dir.file("none.png"), 3));
    ASSERT_EQ(tag.Covers().size(), 4u);
    EXPECT_EQ(tag.Covers()[0].CoverMime, "image/png");
    EXPECT_EQ(tag.Covers()[0].CoverTypeText, "Cover (front)");
    EXPECT_EQ(tag.Covers()[0].CoverStream, readBytes(fixture("mp3/covers/front.png")));
    EXPECT_EQ(tag.Covers()[1].CoverMime, "image/jpeg");
    EXPECT_EQ(tag.Covers()[2].CoverMime, "image/bmp");
    // Type number 30 gives the text Other. The PNG saved as bild.gif gets an empty MIME type, so
    // the type isn't taken from the bytes alone.
    EXPECT_EQ(tag.Covers()[2].CoverTypeText, "Other");
    EXPECT_EQ(tag.Covers()[3].CoverMime, "");

    for (int i = 0; i < 4; ++i) {
        auto graphic = tag.GetNewCoverInstance(i);
        ASSERT_TRUE(graphic) << i;
        EXPECT_EQ(graphic->width(), 4);
        EXPECT_EQ(graphic->height(), 2);
    }
    // The decoder reports 24 bits for the JPEG and 8 for the PNG; an index before the first or
    // past the last cover gives no graphic.
    EXPECT_EQ(tag.GetNewCoverInstance(1)->colorDepth(), 24);
    EXPECT_EQ(tag.GetNewCoverInstance(0)->colorDepth(), 8);
    EXPECT_FALSE(tag.GetNewCoverInstance(-1));
    EXPECT_FALSE(tag.GetNewCoverInstance(4));
    tag.ClearCovers();
    EXPECT_TRUE(tag.Covers().empty());
}

// Records which decoder steps are asked for; decodes nothing but what the header decoder reads
// with the general step.
class RecordingDecoder : public TImageDecoder {
  public:
    // Mutable so that the const decode override can record each call.
    mutable std::vector<TImageFormat> asked;
    std::unique_ptr<TGraphic> decode(std::span<const uint8_t> bytes,
                                     TImageFormat format) const override {
        asked.push_back(format);
        return THeaderImageDecoder().decode(bytes, format);
    }
};

TEST(AdvancedTag, DecoderStepsFollowTheMimeType) {
    auto decoder = std::make_shared<RecordingDecoder>();
    setimagedecoder(decoder);
    TAdvancedTag tag;
    ASSERT_TRUE(tag.SetCoverFromFile(fixture("mp3/covers/front.png"), 3));
    RCover& cover = tag.Covers()[0];

    cover.CoverMime = "IMAGE/JPEG";  // a PNG stored as JPEG still decodes
    EXPECT_TRUE(tag.GetNewCoverInstance(0));
    // The MIME type is matched in any letter case. The JPEG step fails on PNG bytes, and the
    // general step then decodes them, so two steps are recorded.
    EXPECT_EQ(decoder->asked, (std::vector<TImageFormat>{TImageFormat::jpeg, TImageFormat::any}));

    decoder->asked.clear();
    cover.CoverMime = "image/png";
    EXPECT_TRUE(tag.GetNewCoverInstance(0));
    // A matching type decodes in the first step, so only one step is asked for.
    EXPECT_EQ(decoder->asked, std::vector<TImageFormat>{TImageFormat::png});

    decoder->asked.clear();
    cover.CoverStream = {1, 2, 3};
    // Three stray bytes and an empty stream both give no graphic.
    EXPECT_FALSE(tag.GetNewCoverInstance(0));
    cover.CoverStream.clear();
    EXPECT_FALSE(tag.GetNewCoverInstance(0));
    // Unset again so later tests don't run through the recording decoder.
    setimagedecoder(nullptr);
}

TEST(AdvancedTag, HeaderDecoderRejectsTruncatedPictures) {
    auto png = readBytes(fixture("mp3/covers/front.png"));
    auto jpg = readBytes(fixture("mp3/covers/front.jpg"));
    THeaderImageDecoder decoder;
    // Each cut is capped at the picture's size, so short files are used whole. None of the
    // prefixes decodes, and full PNG bytes fail when BMP is asked for.
    for (size_t cut : {0, 1, 8, 20}) {
        EXPECT_FALSE(
            decoder.decode(std::span(png).first(std::min(cut, png.size())), TImageFormat::any));
        EXPECT_FALSE(
            decoder.decode(std::span(jpg).first(std::min(cut, jpg.size())), TImageFormat::jpeg));
    }
    EXPECT_FALSE(decoder.decode(png, TImageFormat::bmp));
}

}  // namespace
}  // namespace pk

namespace pk {
namespace {

// Every file kind reaches its format class through the facade.
TEST(AdvancedTag, DispatchesEachKindToItsFormat) {
    struct Case {
        const char* file;
        RTagtyp kind;
    } cases[] = {
        {"id3v1/mutagen_v1.mp3", tt_id3v2},  {"flac_tags/flac_basic.flac", tt_flac},
        {"ogg/oggenc_basic.ogg", tt_vorbis}, {"wav/info_cp1252.wav", tt_wav},
        {"midi/names.mid", tt_midi},         {"asf/ffmpeg_tags.wma", tt_wma},
    };
    TAdvancedTag tag;  // reused file after file, as the indexer does
    for (const Case& c : cases) {
        // The MP3 from the ID3v1 fixtures is reported as the id3v2 kind here.
        ASSERT_TRUE(tag.loadfromfile(fixture(c.file), true)) << c.file << ": " << tag.Error();
        EXPECT_EQ(tag.TagTyp(), c.kind) << c.file;
        EXPECT_TRUE(tag.TagPresent()) << c.file;
    }
    EXPECT_EQ(tag.Covers().size(), 0u);  // nothing left over from earlier files
}

}  // namespace
}  // namespace pk
