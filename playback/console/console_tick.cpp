// The console timer's tick: follows the players and runs the automatic actions.
#include <cstdlib>

#include "platform/textrules.h"
#include "playback/console/console_format.h"
#include "playback/console/console_messages.h"
#include "playback/console/console_mpc.h"
#include "playback/loops/loop_button.h"
#include "playback/loops/loop_state.h"

namespace pk {

namespace {

// Window texts are cut to this many characters before parsing.
constexpr size_t kWindowTextLimit = 255;
constexpr int64_t kTriggerDelayMs = 3000;
// Remaining time in ms at or below which each trigger mode fires, indexed by trigger mode; index 0
// is off.
constexpr std::array<int64_t, 7> kTriggerRemainingMs = {0, 3000, 3000, 5000, 10000, 15000, 20000};

template <size_t N>
const char* label(const std::array<const char*, N>& texts, int32_t mode) {
    // A mode outside the array falls back to the text at index 0.
    return texts[mode >= 0 && static_cast<size_t>(mode) < N ? static_cast<size_t>(mode) : 0];
}

bool samefile(const std::string& a, const std::string& b) {
    // Two files match when they are equal after trimming and upper-casing, so surrounding spaces
    // and letter case are ignored.
    return upperSystem(trim(a)) == upperSystem(trim(b));
}

}  // namespace

void TMPC::mpctimerTimer() {
    // The timer stays off while the tick runs and is restarted at the end by mpctimerein, which
    // again needs a positive MPC_time.
    timerEnabled_ = false;
    view_.setTimer(false, konfig().MPC_time);
    refreshautodjlabels();
    for (TPlayerSlot slot : {TPlayerSlot::Player1, TPlayerSlot::Player2, TPlayerSlot::PrePlayer}) {
        // The handles of all three slots are looked up again before they are read below.
        protocol_.findplayer(slot);
    }
    const int64_t now = clock_.nowMs();
    // The clock marks come first because the loop, title and time steps below read scrollDue_,
    // blinkA_ and blinkB_.
    refreshclockmarks(now);
    refreshloops(now);
    followplayer(TPlayerSlot::Player1);
    followplayer(TPlayerSlot::Player2);
    followplayer(TPlayerSlot::PrePlayer);
    runpending();
    automaticchoices();
    showprogress();
    // Volumes are resent every tick, which also applies fader moves made through setfaderpos.
    remotevolume();
    mirrormonitor();
    if (streaminfo_) {
        streaminfo_(info(TPlayerSlot::Player1).title, info(TPlayerSlot::Player2).title, faderpos());
    }
    mpctimerein();
}

void TMPC::refreshautodjlabels() {
    // An out-of-range trigger mode is reset to 0 in the state itself, not only in the label.
    if (triggerMode_ < 0 || triggerMode_ > 6) {
        triggerMode_ = 0;
    }
    RAutoDjLabels labels{
        label(consolemsg::kTriggerLabels, triggerMode_),
        label(consolemsg::kTitleLabels, titleMode_), label(consolemsg::kTitleHints, titleMode_),
        label(consolemsg::kDeckLabels, deckMode_), label(consolemsg::kDeckHints, deckMode_)};
    // labelsShown_ forces the first write even when the labels equal the default-built ones.
    if (!labelsShown_ || !(labels == labels_)) {
        labels_ = labels;
        labelsShown_ = true;
        view_.setAutoDjLabels(labels_);
    }
}

void TMPC::refreshclockmarks(int64_t now) {
    // The label scrolls every 200 ms. Blink A, used for a paused time, toggles every 500 ms, and
    // blink B, used for a set loop start, toggles every 250 ms.
    scrollDue_ = now - lastScroll_ >= 200;
    if (scrollDue_) {
        lastScroll_ = now;
    }
    if (now - lastBlinkA_ >= 500) {
        blinkA_ = !blinkA_;
        lastBlinkA_ = now;
    }
    if (now - lastBlinkB_ >= 250) {
        blinkB_ = !blinkB_;
        lastBlinkB_ = now;
    }
}

void TMPC::refreshloops(int64_t now) {
    if (loopbutton_ != nullptr) {
        if (const int held = loopbutton_->heldplayer(now); held != 0) {
            view_.openLoopWindow(held);
        }
    }
    for (TPlayerSlot slot : {TPlayerSlot::Player1, TPlayerSlot::Player2}) {
        const int32_t state = loopstates().slot(playernumber(slot))->state();
        // A loop with only its start set alternates between the two captions at blink B's rate.
        const bool on = loopshownactive(state) || (state == kLoopStartSet && blinkB_);
        const std::string caption = on ? consolemsg::kLoopOn : consolemsg::kLoopOff;
        if (caption != info(slot).loopCaption) {
            info(slot).loopCaption = caption;
            view_.setLoopCaption(slot, caption);
        }
    }
}

void TMPC::readtitle(TPlayerSlot slot) {
    RConsolePlayer& p = info(slot);
    const std::string text = firstcharacters(
        winmsg::getWindowText(protocol_.state().slot(slot).window), kWindowTextLimit);
    const std::string title = parsetitle(text);
    std::string labelText = p.titleLabel;
    if (title != p.title) {
        p.title = title;
        labelText.clear();
        // Four copies make a label long enough to scroll; for title "AB" it is "AB *** AB *** AB
        // *** AB *** ".
        for (int i = 0; i < 4; ++i) {
            labelText += title + consolemsg::kTitleSeparator;
        }
        view_.setTitleLabel(slot, labelText, std::string(consolemsg::kCurrentTitle) + " " + title);
    } else if (scrollDue_) {
        // An unchanged title moves one character left on each scroll step, and the label keeps its
        // length.
        labelText = rotateleft(labelText);
        view_.setTitleLabel(slot, labelText, std::string(consolemsg::kCurrentTitle) + " " + title);
    }
    p.titleLabel = labelText;
}

void TMPC::showtime(TPlayerSlot slot, int32_t status) {
    RConsolePlayer& p = info(slot);
    const bool running = status == kStatusPlaying || status == kStatusPaused;
    std::string text;
    if (running) {
        // A playing or paused player shows its position, or "-" and the remaining time; otherwise
        // the track length is shown, with "-" in remaining mode.
        text = p.showRemaining ? "-" + zeitformat(p.length - p.position) : zeitformat(p.position);
    } else {
        text = (p.showRemaining ? "-" : "") + zeitformat(p.length);
    }
    // A paused time is hidden in every other blink A phase; the widget is rewritten only when the
    // text or visibility changes.
    const bool visible = status != kStatusPaused || blinkA_;
    if (text != p.timeLabel || visible != p.timeVisible) {
        p.timeLabel = text;
        p.timeVisible = visible;
        view_.setTimeLabel(slot, text, visible);
    }
}

void TMPC::showmissing(TPlayerSlot slot) {
    // The reset and the widget writes happen once, on the first tick after the window disappears.
    if (slotstatus(slot) == kStatusNoWindow) {
        return;
    }
    RConsolePlayer& p = info(slot);
    p.title = consolemsg::kNoTitle;
    p.titleLabel = consolemsg::kNoTitle;
    p.timeLabel = consolemsg::kZeroTime;
    p.timeVisible = true;
    p.length = p.position = 0;
    p.progress = 0;
    view_.setTitleLabel(slot, p.titleLabel, std::string(consolemsg::kCurrentTitle) + " " + p.title);
    view_.setTimeLabel(slot, p.timeLabel, true);
    setslotstatus(slot, kStatusNoWindow);
}

void TMPC::followplayer(TPlayerSlot slot) {
    const winmsg::WindowHandle& w = protocol_.state().slot(slot).window;
    if (!w) {
        showmissing(slot);
        return;
    }
    RConsolePlayer& p = info(slot);
    readtitle(slot);
    // getlength is multiplied by 1000 to give ms, while getpos is taken as ms directly.
    p.length = static_cast<int64_t>(protocol_.sendcommand(TPlayerCommand::getlength, w)) * 1000;
    p.position = protocol_.sendcommand(TPlayerCommand::getpos, w);
    const int32_t status = protocol_.sendcommand(TPlayerCommand::getstatus, w);
    showtime(slot, status);
    if (slot != TPlayerSlot::PrePlayer) {
        p.progress = p.length == 0 ? 0.0 : static_cast<double>(p.position) * 100.0 / p.length;
        // Player 1 counts as audible when the fader is above 0, and player 2 when it is below 0;
        // at 0 neither can fire the trigger.
        const bool audible = slot == TPlayerSlot::Player1 ? faderpos() > 0 : faderpos() < 0;
        if (status == kStatusPlaying && audible) {
            evaluatetrigger(p);
        }
    }
    setslotstatus(slot, status);
}

void TMPC::evaluatetrigger(const RConsolePlayer& p) {
    if (p.length == 0 || p.position == 0 || triggerMode_ < 1 || triggerMode_ > 6) {
        return;
    }
    const int64_t remaining = p.length - p.position;
    // Example: in mode 4 (10s) with length 180000 and position 171000, the 9000 ms remaining are
    // within 10000. An action is then queued, unless one is already pending, the console is not
    // idle, or the deck mode is neither 0 nor 1.
    if (remaining > kTriggerRemainingMs[static_cast<size_t>(triggerMode_)] || pending_ != 0 ||
        !idle_ || (deckMode_ != 0 && deckMode_ != 1)) {
        return;
    }
    if (triggerMode_ == 1) {
        // Deck mode 1 queues a crossfade (1). With one player, mode E queues a title choice 3 s
        // later that also waits for player 1 to stop (3); the other modes queue one at once (2).
        pending_ = deckMode_ == 1 ? 1 : 3;
        scheduled_ = clock_.nowMs() + kTriggerDelayMs;
    } else {
        pending_ = deckMode_ == 1 ? 1 : 2;
        scheduled_ = 0;
    }
}

void TMPC::runpending() {
    if (pending_ == 0 || clock_.nowMs() < scheduled_ || !idle_) {
        return;
    }
    const int32_t action = pending_;
    // Action 3 stays pending until player 1 reports stopped.
    if (action == 3 && slotstatus(TPlayerSlot::Player1) != kStatusStopped) {
        return;
    }
    pending_ = 0;
    if (action == 1) {
        docrossfade(false);
    } else if (action == 2 || action == 3) {
        doautotitelwahl();
    }
}

void TMPC::automaticchoices() {
    if (!idle_) {
        return;
    }
    if (autoPlayer_) {
        // Target and monitor go to the deck that is silent by followplayer's rule: a fader below 0
        // picks 1, and 0 or above picks 2.
        if (faderpos() < 0 && target() == kTargetPlayer2) {
            selecttarget(1);
        } else if (faderpos() >= 0 && target() == kTargetPlayer1) {
            selecttarget(2);
        }
    }
    if (autoMonitor_) {
        if (faderpos() < 0 && monitor_ != 1) {
            setmonitor(1);
        } else if (faderpos() >= 0 && monitor_ != 2) {
            setmonitor(2);
        }
    }
}

void TMPC::showprogress() {
    for (TPlayerSlot slot : {TPlayerSlot::Player1, TPlayerSlot::Player2}) {
        RConsolePlayer& p = info(slot);
        const auto percent = static_cast<int32_t>(roundHalfEven(p.progress));
        // progressShown starts at -1, so the first tick always writes the bar.
        if (percent != p.progressShown) {
            p.progressShown = percent;
            view_.setProgress(slot, percent);
        }
    }
}

void TMPC::mirrormonitor() {
    if (monitor_ != 1 && monitor_ != 2) {
        return;
    }
    const TPlayerSlot main = monitor_ == 1 ? TPlayerSlot::Player1 : TPlayerSlot::Player2;
    RPlayerRuntime& s = protocol_.state();
    if (s.slot(main).file.empty()) {
        return;
    }
    // A pre-listen file that differs from the monitored deck's is resynchronised first.
    if (!samefile(s.slot(main).file, s.slot(TPlayerSlot::PrePlayer).file)) {
        protocol_.synchronise(monitor_ == 1 ? 3 : 4, false, true);
    }
    const winmsg::WindowHandle pre = protocol_.findplayer(TPlayerSlot::PrePlayer);
    const int32_t status = protocol_.sendcommand(TPlayerCommand::getstatus, main);
    // The pre-listen player copies the deck's stopped, playing or paused status; any other status
    // leaves it unchanged.
    if (status != protocol_.sendcommand(TPlayerCommand::getstatus, pre)) {
        if (status == kStatusStopped) {
            protocol_.sendcommand(TPlayerCommand::stop, pre);
        } else if (status == kStatusPlaying) {
            protocol_.sendcommand(TPlayerCommand::play, pre);
        } else if (status == kStatusPaused) {
            protocol_.sendcommand(TPlayerCommand::pause, pre);
        }
    }
    const int32_t position = protocol_.sendcommand(TPlayerCommand::getpos, main);
    // Positions are reset only when they drift more than 100 apart, so small differences cause no
    // seek.
    if (std::abs(position - protocol_.sendcommand(TPlayerCommand::getpos, pre)) > 100) {
        protocol_.sendcommand(TPlayerCommand::setpos, pre, position);
    }
}

}  // namespace pk
