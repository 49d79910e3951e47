// Every row of the tag family table against a real file of its family: matched, read as the
// row's kind, and saving, pictures and ratings working exactly as its flags say.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "media/tag_advanced_unit.h"
#include "media/tag_families.h"
#include "tests/media/base/test_util.h"

namespace pk {
namespace {

using pktest::fixture;
using pktest::readBytes;

struct FamilyFile {
    std::string file;   // below tests/data
    std::string title;  // the title its tag holds
};

const std::map<std::string_view, FamilyFile> kFiles{
    {"MPEG", {"id3v2/mutagen_v23_utf16.mp3", "Grüße aus Köln"}},
    {"WMA", {"asf/ffmpeg_tags.wma", "Tëst Title"}},
    {"Ogg", {"ogg/oggenc_basic.ogg", "Other"}},
    {"MIDI", {"midi/names.mid", "Prüfstand"}},
    {"WAV", {"wav/real_info_ffmpeg.wav", "Intro"}},
    {"FLAC", {"flac_tags/flac_basic.flac", "Flac Titel"}},
};

TEST(TagFamilies, EachRowHoldsForARealFileOfItsFamily) {
    ASSERT_EQ(tagfamilies().size(), kFiles.size());
    for (const RTagFamily& family : tagfamilies()) {
        SCOPED_TRACE(std::string(family.name));
        const auto known = kFiles.find(family.name);
        ASSERT_NE(known, kFiles.end());
        pktest::TempDir dir;
        const std::string file = dir.copyFixture(known->second.file);
        EXPECT_EQ(tagfamilyof(file), &family);

        TAdvancedTag tag;
        ASSERT_TRUE(tag.loadfromfile(file, true)) << tag.Error();
        EXPECT_EQ(tag.TagTyp(), family.kind);
        EXPECT_TRUE(tag.TagPresent());
        EXPECT_EQ(tag.Tags().Title, known->second.title);

        const auto before = readBytes(file);
        tag.Tags().Title = "Neu";
        tag.Tags().v_rating = 4;
        ASSERT_TRUE(tag.SetCoverFromFile(fixture("mp3/covers/front.png"), 3));
        EXPECT_EQ(tag.savetofile(file, nullptr, false), family.support.supportwrite) << tag.Error();
        if (!family.support.supportwrite) {
            EXPECT_EQ(readBytes(file), before);
            continue;
        }
        ASSERT_TRUE(tag.loadfromfile(file, true)) << tag.Error();
        EXPECT_EQ(tag.Tags().Title, "Neu");
        EXPECT_EQ(!tag.Covers().empty(), family.support.supportcover);
        EXPECT_EQ(tag.Tags().v_rating == 4, family.support.supportrating);
    }
}

}  // namespace
}  // namespace pk
