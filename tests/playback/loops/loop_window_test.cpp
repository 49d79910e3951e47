// The loop window's logic and the loop file beside the media file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/scripted_dialogs.h"
#include "playback/loops/loop_window.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// A loop window view that records what the logic writes and returns the start, stop and selected
// loop the test puts in.
class RecordingView : public TLoopView {
  public:
    bool visible = false;
    std::string caption, start, stop, startTime, stopTime, selected;
    std::vector<std::string> loops;
    bool listEnabled = false;
    bool arrowTimer = false;
    int placed = 0;

    bool isVisible() override { return visible; }
    void setCaption(const std::string& text) override { caption = text; }
    std::string startText() override { return start; }
    std::string stopText() override { return stop; }
    void setStartText(const std::string& text) override { start = text; }
    void setStopText(const std::string& text) override { stop = text; }
    void setStartTime(const std::string& text) override { startTime = text; }
    void setStopTime(const std::string& text) override { stopTime = text; }
    void setStoredLoops(const std::vector<std::string>& names, bool enabled) override {
        loops = names;
        listEnabled = enabled;
    }
    std::string selectedLoop() override { return selected; }
    void setArrowTimer(bool running) override { arrowTimer = running; }
    void placeBelowMainWindow() override { ++placed; }
    void show() override { visible = true; }
};

class LoopWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX to make a fresh directory per test.
        char pattern[] = "/tmp/pkloop-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The space and the "ä" check paths with such characters.
        media_ = dir_ + "/Lied ä.mp3";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string dir_;
    std::string media_;
    std::string file_;
    TLoopStates states;
    RecordingView view;
    ScriptedDialogs dialogs_;
    ScopedDialogs scope_{dialogs_};
    // The window asks this lambda for the player's media file; while file_ is empty there is no
    // title.
    Tloopmenue window{view, states, [this](int) { return file_; }};
};

TEST(LoopFileName, ReplacesOrAppendsTheExtension) {
    // Only the last extension is replaced, even when a directory name has a dot. A name without an
    // extension gets ".lp" appended, and backslash paths work too.
    EXPECT_EQ(loopfilename("/musik/a.b/lied.mp3"), "/musik/a.b/lied.lp");
    EXPECT_EQ(loopfilename("/musik/a.b/lied"), "/musik/a.b/lied.lp");
    EXPECT_EQ(loopfilename("C:\\Musik\\Lied.flac"), "C:\\Musik\\Lied.lp");
}

TEST_F(LoopWindowTest, OpeningWithoutActiveLoopResetsItAndShowsBelowTheMainWindow) {
    states.slot(1)->setstate(kLoopStartSet);
    states.slot(1)->setrange({500, 0});
    window.anzeigen(1, false);
    // Opening the window resets a loop that is not active: state off and both fields "0". Without
    // a file the caption says "kein Titel" and the stored-loop list is disabled.
    EXPECT_EQ(states.slot(1)->state(), kLoopOff);
    EXPECT_EQ(view.start, "0");
    EXPECT_EQ(view.stop, "0");
    EXPECT_EQ(view.startTime, "00:00:00:00");
    EXPECT_EQ(view.caption, "Loop (P1) - kein Titel");
    EXPECT_FALSE(view.listEnabled);
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.placed, 1);
    window.anzeigen(1, false);
    EXPECT_EQ(view.placed, 1);  // already shown: stays where it is
}

TEST_F(LoopWindowTest, ActiveLoopIsShownAndOnlyAVisibleWindowIsRefreshed) {
    file_ = media_;
    states.slot(2)->setstate(kLoopActive);
    states.slot(2)->setrange({61500, 62000});
    // With the refresh flag set, a hidden window stays hidden. Player 3 opens nothing.
    window.anzeigen(2, true);
    EXPECT_FALSE(view.visible);
    window.anzeigen(3, false);
    EXPECT_FALSE(view.visible);
    window.anzeigen(2, false);
    EXPECT_EQ(view.caption, "Loop (P2) - Lied ä.mp3");
    EXPECT_EQ(view.start, "61500");
    // 61500 ms = 1 min 1.5 s, so it shows as "00:01:01:50".
    EXPECT_EQ(view.startTime, "00:01:01:50");
    EXPECT_EQ(window.loopfile(), dir_ + "/Lied ä.lp");
    EXPECT_TRUE(view.listEnabled);
    EXPECT_EQ(states.slot(2)->state(), kLoopActive);
}

TEST_F(LoopWindowTest, ActivateTakesOnlyValidNumbersAndDeactivateSwitchesOff) {
    window.anzeigen(1, false);
    const struct {
        const char* start;
        const char* stop;
    } invalid[] = {{"abc", "100"}, {"100", ""}, {"-5", "900"}, {"99999999999", "1"}};
    for (const auto& c : invalid) {
        view.start = c.start;
        view.stop = c.stop;
        window.aktivieren();
        EXPECT_EQ(states.slot(1)->state(), kLoopOff) << c.start << " " << c.stop;
    }
    // Surrounding spaces are trimmed before the number is read.
    view.start = " 2000 ";
    view.stop = "2600";
    window.aktivieren();
    EXPECT_EQ(states.slot(1)->state(), kLoopActive);
    EXPECT_EQ(states.slot(1)->range().start, 2000u);
    EXPECT_EQ(states.slot(1)->range().end, 2600u);
    window.deaktivieren();
    EXPECT_EQ(states.slot(1)->state(), kLoopOff);
}

TEST_F(LoopWindowTest, ArrowsStepByTenNeverBelowZeroAndStopOnRelease) {
    window.anzeigen(1, false);
    view.stop = "";
    // An empty field counts as 0, and the pressed arrow starts the repeat timer.
    window.arrowpressed(TLoopArrow::stopUp);
    EXPECT_TRUE(view.arrowTimer);
    window.arrowtick();
    window.arrowtick();
    EXPECT_EQ(view.stop, "20");
    // Two ticks of 10 give 20 ms, which shows as 2 hundredths.
    EXPECT_EQ(view.stopTime, "00:00:00:02");
    view.start = "5";
    window.arrowpressed(TLoopArrow::startDown);
    window.arrowtick();
    // 5 - 10 is held at 0.
    EXPECT_EQ(view.start, "0");
    window.arrowreleased();
    EXPECT_FALSE(view.arrowTimer);
    // After release, a stray tick changes nothing.
    window.arrowtick();
    EXPECT_EQ(view.start, "0");
}

TEST_F(LoopWindowTest, StoresLoadsAndDeletesNamedLoopsInTheLoopFile) {
    file_ = media_;
    window.anzeigen(1, false);
    view.start = "1000";
    view.stop = "3000";
    // Each save asks for one name; the first name is stored trimmed as "Refrain".
    dialogs_.inputs = {std::string("  Refrain "), std::string("intro")};
    window.speichern();
    view.start = "10";
    view.stop = "20";
    window.speichern();
    EXPECT_EQ(view.loops, (std::vector<std::string>{"intro", "Refrain"}));
    ASSERT_EQ(dialogs_.queries.size(), 2u);
    EXPECT_EQ(dialogs_.queries[0].caption, "Loop speichern");
    EXPECT_EQ(dialogs_.queries[0].prompt, "Bitte Bezeichnung eingeben:");

    view.selected = "Refrain";
    window.laden();
    EXPECT_EQ(view.start, "1000");
    EXPECT_EQ(view.stop, "3000");
    // Loading fills the fields from the file without activating the loop.
    EXPECT_EQ(states.slot(1)->state(), kLoopOff);  // loading does not activate
    window.loeschen();
    EXPECT_EQ(view.loops, std::vector<std::string>{"intro"});
    EXPECT_TRUE(dialogs_.texts().empty());
}

TEST_F(LoopWindowTest, EmptyNamesAndFileErrorsAreReported) {
    file_ = media_;
    window.anzeigen(1, false);
    dialogs_.inputs = {std::string("   ")};
    // A name of only spaces is refused with a message.
    window.speichern();
    // A directory in the loop file's place makes both saving and deleting fail, and each failure
    // message starts with fixed text and the loop file path.
    fs::create_directory(dir_ + "/Lied ä.lp");  // a folder where the file should be
    dialogs_.inputs = {std::string("Intro")};
    window.speichern();
    view.selected = "Intro";
    window.loeschen();
    const std::vector<std::string> texts = dialogs_.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Sie müssen eine Bezeichnung eingeben um die Loop zu speichern!");
    EXPECT_EQ(texts[1].rfind("Fehler beim Speichern der Loop\n\r" + dir_ + "/Lied ä.lp\n\r", 0),
              0u);
    EXPECT_EQ(texts[2].rfind("Fehler beim Löschen der Loop " + dir_ + "/Lied ä.lp\n\r", 0), 0u);
}

TEST_F(LoopWindowTest, MissingKeysReadAsZero) {
    file_ = media_;
    // A section that has only start= reads its stop as 0.
    std::ofstream(dir_ + "/Lied ä.lp") << "[nur start]\nstart=700\n";
    window.anzeigen(1, false);
    view.selected = "nur start";
    window.laden();
    EXPECT_EQ(view.start, "700");
    EXPECT_EQ(view.stop, "0");
}

}  // namespace
}  // namespace pk
