// The console's pure rules: crossfader law, delays, title parsing, time format.
#include <gtest/gtest.h>

#include "playback/console/console_format.h"

namespace pk {
namespace {

// Each case gives outer and inner percentages, knockout, fader position and maximum, and the
// expected deck volumes. At fader 0 each deck gets 30% of 255 = 76.5, rounded to even 76. At 42
// Player2 still gets 3, and from 43 on it gets 0. With inner 100 both decks stay at 255, and with
// knockout the centre is 0 for both.
TEST(ConsoleFormat, CrossfaderLawGivesTheDocumentedVolumes) {
    const struct {
        int32_t outer, inner;
        bool knockout;
        int32_t fader, maxval;
        int64_t p1, p2;
    } cases[] = {
        {100, 30, false, 100, 255, 255, 0},     {100, 30, false, -100, 255, 0, 255},
        {100, 30, false, 0, 255, 76, 76},  // 76.5 to even
        {100, 30, false, 42, 255, 150, 3},      {100, 30, false, 43, 255, 153, 0},
        {100, 30, false, -43, 255, 0, 153},     {100, 100, false, 70, 255, 255, 255},
        {100, 100, false, -100, 255, 255, 255}, {100, 30, true, 0, 255, 0, 0},
        {100, 30, true, 50, 255, 128, 0},  // 50 * 2.55 = 127.5 to even
        {50, 30, false, 0, 255, 38, 38},        {0, 30, false, 100, 255, 0, 0},
        {100, 30, false, 0, 100, 30, 30},
    };
    for (const auto& c : cases) {
        const RDeckVolumes v = crossfaderlaw(c.outer, c.inner, c.knockout, c.fader, c.maxval);
        EXPECT_EQ(v.player1, c.p1) << c.outer << "/" << c.inner << "/" << c.fader;
        EXPECT_EQ(v.player2, c.p2) << c.outer << "/" << c.inner << "/" << c.fader;
    }
    EXPECT_EQ(innervolume(100, 30, false), 30);
    EXPECT_EQ(innervolume(25, 30, false), 8);  // 7.5 to even
    // With knockout, the inner volume is 0.
    EXPECT_EQ(innervolume(100, 30, true), 0);
}

TEST(ConsoleFormat, FadeDelaysCoverSpeedsOneToTen) {
    // Only speeds 1 to 10 give a delay.
    EXPECT_FALSE(fadedelayunit(0));
    EXPECT_FALSE(fadedelayunit(11));
    // The delay falls by 0.005 per speed step: 0.055 at speed 1, 0.035 at speed 5, 0.01 at speed
    // 10.
    EXPECT_DOUBLE_EQ(*fadedelayunit(1), 0.055);
    EXPECT_DOUBLE_EQ(*fadedelayunit(5), 0.035);
    EXPECT_DOUBLE_EQ(*fadedelayunit(10), 0.01);
    // At speed 5 a step therefore takes 30.24 ms.
    EXPECT_NEAR(*fadedelayunit(5) * kMsPerDelayUnit, 30.24, 1e-9);
}

TEST(ConsoleFormat, TitleComesFromThePlayerWindowText) {
    const struct {
        const char* text;
        const char* title;
    } cases[] = {
        {"12. Künstler - Lied - Winamp", "Künstler - Lied"},
        {"  3. Band - Titel - WINAMP [Paused]", "Band - Titel"},
        {"1. Künstler - Erste Stille", "Künstler - Erste Stille"},
        {"Ohne Punkt - Winamp", "Ohne Punkt - Winamp"},
        {"1. Abc - Winamp", "1. Abc - Winamp"},  // 4 characters or fewer: the whole text
        {"7. Äöüß - winamp", "7. Äöüß - winamp"},
        {"7. Äöüßx - winamp", "Äöüßx"},
        {"", ""},
        {"   ", ""},
    };
    // A leading number with its dot and a trailing " - Winamp" (in any case, with an optional
    // "[Paused]") are removed. If no number leads, or four characters or fewer would remain, the
    // whole text is kept. Characters are counted rather than bytes, so "Äöüß" stays whole while
    // "Äöüßx" is stripped.
    for (const auto& c : cases) {
        EXPECT_EQ(parsetitle(c.text), c.title) << c.text;
    }
}

TEST(ConsoleFormat, TimesAreHoursMinutesSecondsHundredths) {
    // The input is in milliseconds, and the hundredths are truncated: 1999 gives one second and
    // 99.
    EXPECT_EQ(zeitformat(0), "00:00:00:00");
    // Negative times show as zero.
    EXPECT_EQ(zeitformat(-5), "00:00:00:00");
    EXPECT_EQ(zeitformat(9), "00:00:00:00");
    EXPECT_EQ(zeitformat(1999), "00:00:01:99");
    EXPECT_EQ(zeitformat(3723450), "01:02:03:45");
    // Hours are not capped: 360000000 ms is 100 hours.
    EXPECT_EQ(zeitformat(360000000), "100:00:00:00");
}

TEST(ConsoleFormat, LabelsScrollByCharacters) {
    // The first character moves to the end whole, even when it is a multibyte Ä.
    EXPECT_EQ(rotateleft("Äb *** "), "b *** Ä");
    EXPECT_EQ(rotateleft(""), "");
    // Counts characters rather than bytes; a count beyond the length returns the whole text.
    EXPECT_EQ(firstcharacters("ÄÖÜabc", 4), "ÄÖÜa");
    EXPECT_EQ(firstcharacters("ab", 255), "ab");
}

}  // namespace
}  // namespace pk
