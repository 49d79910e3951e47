// The byte-level ASF header reader and writer.
#include <gtest/gtest.h>

#include "asf_fixture.h"
#include "media/asf/asf_bytes.h"
#include "media/asf/asf_editor.h"
#include "media/asf/asf_reader.h"
#include "media/asf/asf_text.h"
#include "media/asf/asf_writer.h"

namespace pk::asf {
namespace {

using test::asfFixture;

// Null when indexOf finds no attribute with this name, so tests can check presence and fields in
// one step.
const AsfAttribute* find(const AsfMetadataEditor& editor, std::string_view name) {
    std::optional<size_t> index = editor.indexOf(name);
    return index ? &editor.attribute(*index) : nullptr;
}

// Checks one attribute from each storage place the reader distinguishes, including its value type,
// stream number and language index as stored in the fixture.
TEST(AsfHeader, ReadsEveryObjectKindAndPlace) {
    AsfMetadataEditor editor;
    ASSERT_TRUE(editor.open(asfFixture("rating_75.wma"))) << editor.error();
    struct Case {
        std::string_view name;
        AsfPlace place;
        uint16_t type, stream, language;
    };
    const Case cases[] = {
        {"Title", AsfPlace::contentDescription, asf_unicode, 0, 0},
        {"Rating", AsfPlace::contentDescription, asf_unicode, 0, 0},
        {"WM/SharedUserRating", AsfPlace::extendedContent, asf_dword, 0, 0},
        {"WM/Picture", AsfPlace::extendedContent, asf_bytes, 0, 0},
        {"IsVBR", AsfPlace::metadata, asf_bool, 1, 0},
        {"WM/MediaClassPrimaryID", AsfPlace::metadataLibrary, asf_guid, 0, 0},
        {"WM/Lyrics", AsfPlace::metadataLibrary, asf_unicode, 0, 1},
        {"Duration", AsfPlace::computed, asf_qword, 0, 0},
    };
    for (const Case& c : cases) {
        const AsfAttribute* a = find(editor, c.name);
        // ASSERT stops the test at the first missing name, so the dereferences below never touch
        // null.
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->name, c.name);
        EXPECT_EQ(a->place, c.place) << c.name;
        EXPECT_EQ(a->type, c.type) << c.name;
        EXPECT_EQ(a->stream, c.stream) << c.name;
        EXPECT_EQ(a->language, c.language) << c.name;
    }
    // leValue reads the stored DWORD's little-endian bytes, which must give the fixture's rating
    // of 75.
    EXPECT_EQ(leValue(find(editor, "WM/SharedUserRating")->value), 75u);
    EXPECT_EQ(decodeName(find(editor, "WM/Lyrics")->value), "Text");
}

// Lookup ignores letter case. When a name occurs twice, the earlier attribute wins: the Content
// Description title comes before the extended "title", so "TITLE" finds the former.
TEST(AsfHeader, LooksNamesUpWithoutLetterCaseFirstMatchFirst) {
    AsfMetadataEditor editor;
    ASSERT_TRUE(editor.open(asfFixture("ffmpeg_tags.wma")));
    // ffmpeg stores the title twice: in the Content Description and as "title".
    const AsfAttribute* title = find(editor, "TITLE");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->place, AsfPlace::contentDescription);
    EXPECT_EQ(decodeName(title->value), "Tëst Title");
    ASSERT_NE(find(editor, "wm/albumtitle"), nullptr);
    // The stored spelling is returned, not the spelling used for the query.
    EXPECT_EQ(find(editor, "wm/albumtitle")->name, "WM/AlbumTitle");
    EXPECT_EQ(find(editor, "WM/NoSuchThing"), nullptr);
}

// Each damaged fixture must fail with a fixed reason and the byte offset of the fault, and must
// leave no attributes behind. The offsets follow the ASF header layout: 16 is the size field after
// the 16-byte GUID, 24 is the object count, 30 is the first child after the two reserved bytes,
// and 0 is the file start.
TEST(AsfHeader, BrokenHeadersFailWithPlaceAndReason) {
    struct Case {
        const char* file;
        uint64_t offset;
        const char* reason;
    };
    const Case cases[] = {
        {"header_size_past_end.wma", 16, "header size past end of file"},
        {"object_size_past_end.wma", 30, "object size past end"},
        {"object_size_zero.wma", 30, "object size too small"},
        {"object_count_huge.wma", 24, "object count mismatch"},
        {"content_description_twice.wma", 674, "object repeated"},
        {"truncated_prefix.wma", 0, "file too short"},
        {"not_asf.wma", 0, "no ASF header object"},
    };
    for (const Case& c : cases) {
        AsfMetadataEditor editor;
        EXPECT_FALSE(editor.open(asfFixture(c.file))) << c.file;
        EXPECT_EQ(editor.parseError().offset, c.offset) << c.file;
        EXPECT_EQ(editor.parseError().reason, c.reason) << c.file;
        EXPECT_EQ(editor.attributeCount(), 0u) << c.file;
    }
    // Records inside objects: the place is the object's content.
    for (const char* file :
         {"ecd_count_huge.wma", "library_length_huge.wma", "extension_size_wrong.wma"}) {
        // For faults in records inside an object, only a position past the 30-byte header object
        // and some reason are required.
        AsfMetadataEditor editor;
        EXPECT_FALSE(editor.open(asfFixture(file))) << file;
        EXPECT_GT(editor.parseError().offset, 30u) << file;
        EXPECT_FALSE(editor.parseError().reason.empty()) << file;
    }
}

// Round trip: parse the header, rebuild it, then parse the rebuilt bytes again. Every stored
// attribute and the object count must survive.
TEST(AsfHeader, UnchangedHeaderIsRebuiltToTheSameAttributes) {
    for (const char* file : {"plain.wma", "ffmpeg_tags.wma", "rating_75.wma"}) {
        std::string bytes = test::readBytes(asfFixture(file));
        AsfHeader header, again;
        AsfParseError error;
        // The header's total size is the QWORD at byte 16, just after the header GUID.
        uint64_t size = leValue(std::string_view(bytes).substr(16, 8));
        ASSERT_TRUE(parseAsfHeader(std::string_view(bytes).substr(0, size), header, error)) << file;
        std::string rebuilt, buildError;
        // The length of everything after the header is passed in so the builder can set the file
        // size. The check below expects the new header length plus this tail.
        ASSERT_TRUE(buildAsfHeader(header, bytes.size() - size, rebuilt, buildError)) << file;
        ASSERT_TRUE(parseAsfHeader(rebuilt, again, error)) << file << ": " << error.reason;
        ASSERT_EQ(again.attributes.size(), header.attributes.size()) << file;
        for (size_t i = 0; i < header.attributes.size(); ++i) {
            // Computed attributes are skipped; only the stored ones must match in name, value and
            // place.
            if (header.attributes[i].place == AsfPlace::computed)
                continue;
            EXPECT_EQ(again.attributes[i].name, header.attributes[i].name) << file;
            EXPECT_EQ(again.attributes[i].value, header.attributes[i].value) << file;
            EXPECT_EQ(again.attributes[i].place, header.attributes[i].place) << file;
        }
        EXPECT_EQ(again.fileSize, rebuilt.size() + bytes.size() - size) << file;
        EXPECT_EQ(again.objects.size(), header.objects.size()) << file;
    }
}

// Cuts the real header at every byte and requires each prefix to be rejected.
TEST(AsfHeader, EveryTruncationOrSizeCorruptionFailsCleanly) {
    std::string bytes = test::readBytes(asfFixture("rating_75.wma"));
    uint64_t size = leValue(std::string_view(bytes).substr(16, 8));
    std::string header = bytes.substr(0, size);
    for (size_t cut = 0; cut < header.size(); ++cut) {
        std::string part = header.substr(0, cut);
        // Once the prefix contains the size field (bytes 16 to 23), that field is set to the
        // prefix length. For example, a cut at 100 claims 100 bytes, so the parser cannot fail
        // just on the outer size and must find the truncation deeper inside.
        if (part.size() >= 24)
            patchU64(part, 16, part.size());
        AsfHeader parsed;
        AsfParseError error;
        EXPECT_FALSE(parseAsfHeader(part, parsed, error)) << cut;
    }
}

}  // namespace
}  // namespace pk::asf
