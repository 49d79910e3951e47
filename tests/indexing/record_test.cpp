// The media index record: subfield texts, display names, merge, group names.
#include <gtest/gtest.h>

#include "indexing/indexing_messages.h"
#include "indexing/mediaindex_unit.h"

namespace pk {
namespace {

// Minutes are not carried into hours: 7503 s is 125 min 3 s. A negative length prints as zero.
TEST(MediaIndexRecord, DurationKeepsMinutesBeyondTwoDigits) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {7503, "125:03"}, {-4, "00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatDuration(c.seconds), c.text) << c.seconds;
    }
}

// Artist and title are joined with " - " when both are present; either one alone is used as is,
// after trimming. The file name is used when both are empty or when the upper-cased title holds
// one of the listed words, as the last two cases show.
TEST(MediaIndexRecord, DisplayNameRule) {
    const std::vector<std::string> words = {"untitled", "", "Ärger"};
    const struct {
        const char* artist;
        const char* title;
        const char* expected;
    } cases[] = {
        {"Künstler", "Lied", "Künstler - Lied"},
        {"", "Nur Titel", "Nur Titel"},
        {"Nur Artist", "", "Nur Artist"},
        {"", "", "datei"},
        {"", "  Lied  ", "Lied"},
        {"X", "UNTITLED 3", "datei"},   // placeholder compared upper-cased
        {"", "großer ärger", "datei"},  // ä folds to Ä
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mediaDisplayName("datei", c.artist, c.title, words), c.expected) << c.title;
    }
}

TEST(MediaIndexRecord, CueNames) {
    EXPECT_EQ(cueTrackDisplayName("A", "Eins", "00:00:00"), "A - Eins [CUE 00:00:00]");
    EXPECT_EQ(cueSheetDisplayName("drei Spuren"), "drei Spuren [CUE]");
}

// The subfield arrays are indexed with msf_x - 1 while mediaSubfield takes the msf constant
// itself. Play count and last-played come from the old record, while rating and album come from
// the fresh one, so an empty fresh rating clears the old one.
TEST(MediaIndexRecord, MergeKeepsPlayStatisticsAndTakesNewValues) {
    RMediaSubfields old;
    old[msf_rating - 1] = "4";
    old[msf_lastplayed - 1] = "01.02.2020 10:00:00";
    old[msf_playcount - 1] = "12";
    RMediaSubfields fresh;
    fresh[msf_album - 1] = "Neu";
    std::string merged;
    ASSERT_TRUE(mergeMediaSubfields(joinMediaSubfields(old), joinMediaSubfields(fresh), merged));
    EXPECT_EQ(mediaSubfield(merged, msf_playcount), "12");
    EXPECT_EQ(mediaSubfield(merged, msf_lastplayed), "01.02.2020 10:00:00");
    EXPECT_EQ(mediaSubfield(merged, msf_rating), "");
    EXPECT_EQ(mediaSubfield(merged, msf_album), "Neu");
    EXPECT_EQ(splitMediaSubfields(merged)[msf_playcount - 1], "12");
}

// Setting one subfield on empty metadata first lays out the full separator structure, one tab per
// subfield.
TEST(MediaIndexRecord, SubfieldOnEmptyCueMetadata) {
    std::string meta;
    setMediaSubfield(meta, msf_playcount, "1");
    EXPECT_EQ(std::count(meta.begin(), meta.end(), '\t'), kMediaSubfieldCount);
    EXPECT_EQ(mediaSubfield(meta, msf_playcount), "1");
}

// Each part is trimmed, and parts that are empty after trimming are dropped.
TEST(MediaIndexRecord, GroupsSplitTrimmedWithoutEmptyParts) {
    EXPECT_EQ(splitGroups(" Party / /Chill/"), (std::vector<std::string>{"Party", "Chill"}));
    EXPECT_TRUE(splitGroups("").empty());
}

// Pins the exact texts, including the trailing spaces of the pause captions, so any wording change
// fails here.
TEST(MediaIndexRecord, MessagesPinned) {
    const std::pair<std::string_view, const char*> texts[] = {
        {imsg::kCancelled, "Index erstellen/aktualisieren abgebrochen"},
        {imsg::kStartFolderMissing, "Übergebenes Startverzeichnis muss existieren!"},
        {imsg::kReadTheLog,
         "Bitte Lesen Sie die aufgetretenen Meldungen und schließen Sie dann das Fenster!"},
        {imsg::kNoFolders, "Es wurden keine Verzeichnisliste gewählt!"},
        {imsg::kWebFillAll,
         "Bitte füllen Sie alle Einstellung für den Webindex in der Indexverwaltung aus!"},
        {imsg::kStatusPause, "Pause      "},
        {imsg::kStatusResume, "Weiter     "},
    };
    for (const auto& [actual, expected] : texts) {
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
}  // namespace pk
