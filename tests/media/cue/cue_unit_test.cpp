/*
 * Tests readcuesheet and decodecuetext: the same sheet saved in four encodings must yield
 * identical fields. It also covers keywords in any case, tracks other than AUDIO, quoting rules,
 * failures for a sheet without tracks, a missing file or a folder, FILE paths resolved beside the
 * sheet, and decoding of raw sheet text.
 */
#include "media/cue_unit.h"

#include <gtest/gtest.h>

#include "tests/media/stream/stream_test_util.h"

namespace pk {
namespace {

using streamtest::fixture;

// Ends with a slash, so a file name can be appended directly.
std::string dataFolder() {
    return fixture("cue/");
}

TEST(CueSheet, SameTracksInEveryEncoding) {
    // All four files hold the same sheet, so each must give the same results.
    for (const char* name :
         {"Prüfung_cp1252.cue", "album_utf8.cue", "album_utf8_bom.cue", "album_utf16le.cue"}) {
        SCOPED_TRACE(name);
        Rcue cue;
        ASSERT_TRUE(readcuesheet(fixture(std::string("cue/") + name), cue));
        // cuedatei keeps the path exactly as it was passed in.
        EXPECT_EQ(cue.cuedatei, fixture(std::string("cue/") + name));
        // A relative FILE name is joined to the sheet's folder.
        EXPECT_EQ(cue.imgdatei, dataFolder() + "Grüße.wav");
        EXPECT_EQ(cue.title, "Grüße aus Köln");
        EXPECT_EQ(cue.artist, "Die Ärzte");
        ASSERT_EQ(cue.entrys.size(), 2u);
        EXPECT_EQ(cue.entrys[0].title, "Schöne Grüße");
        EXPECT_EQ(cue.entrys[0].artist, "Die Ärzte");
        EXPECT_EQ(cue.entrys[0].index, "00:00:32");  // the later INDEX line wins
        EXPECT_EQ(cue.entrys[1].title, "Zweiter Titel mit Blanks");
        EXPECT_EQ(cue.entrys[1].artist, "Solo");
        EXPECT_EQ(cue.entrys[1].index, "03:15:40");
    }
}

TEST(CueSheet, KeywordsInAnyCaseAndOnlyAudioTracks) {
    Rcue cue;
    ASSERT_TRUE(readcuesheet(fixture("cue/lowercase_keywords.cue"), cue));
    EXPECT_EQ(cue.artist, "lower case");
    EXPECT_EQ(cue.title, "album");
    // A full Windows path is not joined to the sheet's folder and keeps its backslashes.
    EXPECT_EQ(cue.imgdatei, "C:\\Musik\\Platte\\image.flac");  // a full path stays as written
    ASSERT_EQ(cue.entrys.size(), 2u);
    // The TITLE after TRACK 02 VIDEO lands on the earlier audio entry, because the video track
    // opens no entry of its own.
    EXPECT_EQ(cue.entrys[0].title, "not a track");  // TRACK 02 VIDEO starts no track
    EXPECT_EQ(cue.entrys[1].title, "\"\"");         // two characters are not unquoted
    EXPECT_EQ(cue.entrys[1].index, "01:00:00");
}

TEST(CueSheet, NoTrackOrNoFileGivesFalse) {
    Rcue cue;
    // Without a track the call returns false, yet the header fields such as PERFORMER are still
    // filled.
    EXPECT_FALSE(readcuesheet(fixture("cue/no_track.cue"), cue));
    EXPECT_EQ(cue.artist, "Nobody");
    EXPECT_FALSE(readcuesheet(fixture("cue/missing.cue"), cue));
    // A missing file also returns false, but cuedatei is still set and the track list is empty.
    EXPECT_EQ(cue.cuedatei, fixture("cue/missing.cue"));
    EXPECT_TRUE(cue.entrys.empty());
    // A folder path fails the same way.
    EXPECT_FALSE(readcuesheet(fixture("cue"), cue));  // a folder
}

TEST(CueSheet, UnclosedQuotesDropTheRestOfTheLine) {
    Rcue cue;
    ASSERT_TRUE(readcuesheet(fixture("cue/crash_unclosed_quote.cue"), cue));
    // The unclosed quote drops the rest of its line, leaving the artist empty.
    EXPECT_EQ(cue.artist, "");
    ASSERT_EQ(cue.entrys.size(), 1u);
    EXPECT_EQ(cue.entrys[0].title, "");  // TITLE alone has fewer than two tokens
}

TEST(CueSheet, RelativeAudioPathsLieBesideTheSheet) {
    streamtest::ScratchDir dir;
    // CRLF line ends, a backslash inside FILE, and trailing empty or whitespace-only lines must
    // all be handled.
    const std::string text =
        "FILE \"CD1\\a b.wav\" WAVE\r\nTRACK 01 AUDIO\r\n  TITLE \"x\"\r\n"
        "INDEX 01 00:00:00\r\n\r\n  \t\r\n";
    std::string sheet = dir.write("s.cue", streamtest::Bytes(text.begin(), text.end()));
    Rcue cue;
    ASSERT_TRUE(readcuesheet(sheet, cue));
    // The backslash turns into a path separator below the sheet's folder.
    EXPECT_EQ(cue.imgdatei, dir.path("CD1/a b.wav"));
    EXPECT_EQ(cue.entrys[0].title, "x");
}

TEST(CueSheet, Decoding) {
    // The literal is split so that "e" is not read as part of the \xDF escape.
    EXPECT_EQ(decodecuetext("Gr\xFC\xDF"
                            "e"),
              "Grüße");  // ANSI
    EXPECT_EQ(decodecuetext("Gr\xC3\xBC\xC3\x9F"
                            "e"),
              "Grüße");  // UTF-8 without mark
    // The length constructor keeps the NUL byte; FE FF selects UTF-16 big-endian, and 00 C4 is Ä.
    EXPECT_EQ(decodecuetext(std::string("\xFE\xFF\x00\xC4", 4)), "Ä");
}

}  // namespace
}  // namespace pk
