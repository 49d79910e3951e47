/*
 * The recording view keeps what the console pushes to it: fader and volume positions as an ordered
 * history, and everything else as the latest value per slot. ConsoleTest builds TMPC over the
 * protocol and the view, then the controls over that TMPC. TearDown destroys them in reverse order
 * before the base teardown runs. Player windows exist only after a test calls serveDecks.
 */
#pragma once
// A console over player windows of the test's own, a fast clock and a recording view.
#include <map>

#include "playback/console/console_controls.h"
#include "playback/console/console_mpc.h"
#include "tests/playback/players/protocol_fixture.h"

namespace pk::test {

class RecordingView : public TConsoleView {
  public:
    // Only whether the timer is on is kept; the interval is dropped.
    void setTimer(bool enabled, int32_t) override { timer = enabled; }
    void setFaderTrackbar(int32_t position) override { fader.push_back(position); }
    void setVolumeTrackbar(int32_t position) override { volume.push_back(position); }
    void setTarget(int32_t t) override { target = t; }
    void setKnockoutChecked(bool checked) override { knockout = checked; }
    void setAutoPlayerChoiceChecked(bool) override {}
    void setAutoMonitorChoiceChecked(bool) override {}
    void setAutoDjLabels(const RAutoDjLabels& l) override { labels = l; }
    void setTitleLabel(TPlayerSlot slot, const std::string& text,
                       const std::string& hint) override {
        titles[slot] = text;
        hints[slot] = hint;
    }
    void setTimeLabel(TPlayerSlot slot, const std::string& text, bool visible) override {
        times[slot] = text;
        timeVisible[slot] = visible;
    }
    void setProgress(TPlayerSlot slot, int32_t percent) override { progress[slot] = percent; }
    void setLoopCaption(TPlayerSlot slot, const std::string& caption) override {
        loops[slot] = caption;
    }
    void setMonitorCaptions(const std::string& a, const std::string& b) override {
        monitors = a + "/" + b;
    }
    void openLoopWindow(int player) override { loopWindow = player; }

    bool timer = false;
    std::vector<int32_t> fader;
    std::vector<int32_t> volume;
    // Starts at 1 until the console sets a target.
    int32_t target = 1;
    bool knockout = false;
    RAutoDjLabels labels;
    std::map<TPlayerSlot, std::string> titles, hints, times, loops;
    std::map<TPlayerSlot, bool> timeVisible;
    std::map<TPlayerSlot, int32_t> progress;
    std::string monitors;
    int loopWindow = 0;
};

class ConsoleTest : public ProtocolTest {
  protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        // Built after ProtocolTest::SetUp, because it needs protocol_.
        mpc_ = std::make_unique<TMPC>(*protocol_, view_);
        controls_ = std::make_unique<TConsoleControls>(*mpc_);
    }
    void TearDown() override {
        // The controls were built from mpc_, so they go first.
        controls_.reset();
        mpc_.reset();
        ProtocolTest::TearDown();
    }
    // Serves both main decks.
    void serveDecks() {
        // one_ and two_ stay null in tests that do not call this.
        one_ = serve(TPlayerSlot::Player1);
        two_ = serve(TPlayerSlot::Player2);
    }

    RecordingView view_;
    std::unique_ptr<TMPC> mpc_;
    std::unique_ptr<TConsoleControls> controls_;
    std::unique_ptr<FakePlayer> one_, two_;
};

}  // namespace pk::test
