// Tstatusframe: statistics formulas, throttling, cancel, pause, closing.
#include <gtest/gtest.h>

#include "indexing/statusframe_unit.h"

namespace pk {
namespace {

TEST(Statusframe, TimePerFileUnits) {
    // Units step down by factors of 1000 from seconds to picoseconds, always with two decimals.
    const std::pair<double, const char*> cases[] = {
        {2.5, "2.50 s"},   {0.25, "250.00 ms"}, {2.5e-5, "25.00 us"},
        {3e-9, "3.00 ns"}, {5e-13, "0.50 ps"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(statusTimePerFile(seconds), text);
    }
    // 0.5 s per file gives 60 / 0.5 = 120 files per minute.
    EXPECT_EQ(statusFilesPerMinute(0.5), "120");
}

TEST(Statusframe, RemainingTime) {
    EXPECT_EQ(statusRemaining(0), "--.--.-- (lin.)");
    // 3725.9 s is 1 h 2 min 5 s, with the fraction dropped. From one day on, the time is shown in
    // days with one decimal.
    EXPECT_EQ(statusRemaining(3725.9), "01:02:05 (lin.)");
    EXPECT_EQ(statusRemaining(86400 * 1.5), "1.5 Tag(e) (lin.)");
}

struct CountingHost : TStatusframeHost {
    int events = 0;
    void processEvents() override { ++events; }
};

TEST(Statusframe, StatisticsRefreshAfter250FilesOr30Seconds) {
    double now = 1000.0;
    CountingHost host;
    // The injected clock lets the test set time by hand: 250 files in 10 s gives 40 ms per file
    // and 1500 per minute, and the remaining 750 files × 0.04 s give 30 s.
    Tstatusframe f(&host, [&] { return now; });
    f.show("Bitte warten");
    ASSERT_TRUE(f.pos(1, 1000, "/m/a.mp3", false, true));
    EXPECT_EQ(f.labels().lastfile, "a.mp3");
    EXPECT_EQ(f.labels().left, "999");
    EXPECT_TRUE(f.pausevisible());
    now += 10;
    f.pos(249, 1000, "/m/b.mp3", false, true);
    EXPECT_EQ(f.labels().timeperfile, "--");
    f.pos(250, 1000, "/m/c.mp3", false, true);  // 250 files since the start
    EXPECT_EQ(f.labels().timeperfile, "40.00 ms");
    EXPECT_EQ(f.labels().filesperminute, "1500");
    EXPECT_EQ(f.labels().remaining, "00:00:30 (lin.)");
    now += 31;
    f.pos(260, 1000, "/m/d.mp3", false, true);  // 30 s but only 10 files: not yet
    EXPECT_EQ(f.labels().filesperminute, "1500");
    f.pos(261, 1000, "/m/d.mp3", false, true);
    EXPECT_NE(f.labels().filesperminute, "1500");
    // Events at most every 0.25 s: the calls without time passing added none.
    EXPECT_EQ(host.events, 3);
}

TEST(Statusframe, UnknownTotalShowsDash) {
    Tstatusframe f;
    f.show("x");
    // kStatusUnknownMax marks an unknown total, which is shown as "-".
    f.pos(1, kStatusUnknownMax, "a", false, false);
    EXPECT_EQ(f.labels().total, "-");
    f.pos(1, 1, "a", false, false);  // a single file gets no pause button
    EXPECT_FALSE(f.pausevisible());
}

TEST(Statusframe, CloseCancelsAndClearsLog) {
    Tstatusframe f;
    f.show("x");
    f.pos(1, 5, "a", false, false);
    f.togglepause();
    EXPECT_TRUE(f.checkpaused());
    EXPECT_EQ(f.pausecaption(), "Weiter     ");
    f.addlog("/m/a.mp3", "Fehler");
    // Each log entry takes three lines: the file, the message prefixed with '>', and a blank line.
    EXPECT_EQ(f.log(), (std::vector<std::string>{"/m/a.mp3", ">Fehler", ""}));
    // Closing cancels the run, clears the pause and the log, and every later pos call returns
    // false.
    f.userclose();
    EXPECT_TRUE(f.checkabbruch());
    EXPECT_FALSE(f.checkpaused());
    EXPECT_TRUE(f.log().empty());
    EXPECT_FALSE(f.pos(2, 5, "b", false, false));
}

TEST(Statusframe, CloseframeStaysOpenWhileLogHasLines) {
    Tstatusframe f;
    f.show("x");
    f.pos(1, 5, "a", false, false);
    f.addlog("a", "b");
    // With log lines present, closing only switches the window to a close button and hides pause;
    // without them the window closes.
    f.closeframe();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.closecaption(), "Schließen");
    EXPECT_FALSE(f.pausevisible());
    Tstatusframe g;
    g.show("x");
    g.closeframe();
    EXPECT_FALSE(g.visible());
}

TEST(Statusframe, ActionPaddedAndHiddenDetails) {
    Tstatusframe f;
    f.show("x");
    f.setaktion("Einlesen");
    // The action text is padded to a fixed 100 characters. In hidden mode, action and file both
    // show "--".
    EXPECT_EQ(f.labels().action.size(), 100u);
    f.sethidden(true);
    f.setaktion("anders");
    f.pos(3, 5, "/m/z.mp3", false, false);
    EXPECT_EQ(f.labels().action, "--");
    EXPECT_EQ(f.labels().lastfile, "--");
}

}  // namespace
}  // namespace pk
