// The console's fades: crossfade between the decks and fades of the master volume.
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "playback/console/console_format.h"
#include "playback/console/console_messages.h"
#include "playback/console/console_mpc.h"

namespace pk {

namespace {

// Sets the idle flag again however the fade ends.
class IdleGuard {
  public:
    // Clears the flag for the guard's lifetime, so docrossfade and Dovolumefade refuse to start
    // while a fade is running.
    explicit IdleGuard(bool& idle) : idle_(idle) { idle_ = false; }
    ~IdleGuard() { idle_ = true; }
    IdleGuard(const IdleGuard&) = delete;
    IdleGuard& operator=(const IdleGuard&) = delete;

  private:
    bool& idle_;
};

}  // namespace

// Returns at once while a fade is running. The speed check comes before any change of deck mode or
// target, so a bad speed setting leaves both untouched.
void TMPC::docrossfade(bool fastnop) {
    if (!idle_) {
        return;
    }
    if (!fadedelayunit(konfig().FadeSpeed_autofade)) {
        dialogs().warning(consolemsg::kAutofadeSpeed);
        return;
    }
    if (deckMode_ != 1) {
        deckMode_ = 1;
        selecttarget(faderpos() < 0 ? 1 : 2);
    }
    // Nothing is faded unless multiplayerstart returns true and the fader is off centre; deck mode
    // and target may already have changed by this point.
    if (!multiplayerstart() || faderpos() == 0) {
        return;
    }
    {
        // endcrossfade runs after the guard's scope, with idle_ already true again.
        IdleGuard busy(idle_);
        if (!fastnop) {
            doautotitelwahl();
        }
        mpctimerTimer();
        startifstopped(faderpos() < 0 ? TPlayerSlot::Player1 : TPlayerSlot::Player2);
        crossfadesteps(fastnop);
    }
    endcrossfade(fastnop);
}

void TMPC::startifstopped(TPlayerSlot slot) {
    const winmsg::WindowHandle w = protocol_.findplayer(slot);
    if (protocol_.sendcommand(TPlayerCommand::getstatus, w) != kStatusPlaying) {
        protocol_.sendcommand(TPlayerCommand::play, w);
        clock_.sleepMs(100);
    }
}

void TMPC::crossfadesteps(bool fastnop) {
    const RKonfig& cfg = konfig();
    // docrossfade has already checked that this conversion succeeds.
    double delay = *fadedelayunit(cfg.FadeSpeed_autofade);
    const int32_t start = faderpos();
    // Example: a faderpos of -40 gives direction -2 and a trackbar at 40. The steps set faderpos
    // to -38, -36 and so on, and the loop ends once faderpos reaches 40, the mirror of the start.
    const int32_t direction = start < 1 ? -2 : 2;  // on the trackbar, which is -faderpos
    int32_t step = direction;
    bool paused = false;
    bool finished = false;
    do {
        const int64_t t = clock_.nowMs();
        // True while the fader is still on the side it started from.
        const bool startside = direction > 0 ? faderpos() > 0 : faderpos() < 0;
        if (cfg.fade_beschleunigung) {
            // With acceleration on, each step shortens the delay by 2.5% on the start side and
            // lengthens it by 2.5% past centre.
            delay = startside ? delay / 1.025 : delay * 1.025;
        }
        // In knockout, steps shrink to 1 within 10 of centre, so the fader lands exactly on 0 for
        // the pause; full steps resume afterwards.
        if (knockout_ && startside && std::abs(faderpos()) <= 10 && !paused) {
            step = direction / 2;
        }
        setfaderpos(-(fadeTrackbar_ + step));
        finished = start > 0 ? faderpos() <= -start : faderpos() >= -start;
        remotevolume();
        clock_.processMessages();
        if (knockout_ && !paused && faderpos() == 0) {
            paused = true;
            knockoutpause();
            step = direction;
        }
        if (!fastnop && delay > 0) {
            // The wait is measured from t, so the time the step itself took counts toward the
            // delay.
            waituntil(t, delay * kMsPerDelayUnit);
        }
    } while (!finished);
}

void TMPC::knockoutpause() {
    // knockout_nullzeit is in thousandths of a delay unit, so 500 waits half a unit.
    const int32_t units = konfig().knockout_nullzeit;
    if (units > 0) {
        waituntil(clock_.nowMs(), units / 1000.0 * kMsPerDelayUnit);
    }
}

void TMPC::waituntil(int64_t from, double ms) {
    // Polls in 1 ms sleeps; a zero or negative ms returns at once.
    while (static_cast<double>(clock_.nowMs() - from) < ms) {
        clock_.sleepMs(1);
    }
}

void TMPC::endcrossfade(bool fastnop) {
    // Knockout stays on for one crossfade only.
    setknockout(false);
    mpctimerTimer();
    clock_.sleepMs(100);
    // Which player is paused and which becomes the target follows the fader's final side. With
    // fastnop, the old player keeps playing.
    const bool player2audible = faderpos() < 1;
    const TPlayerSlot old = player2audible ? TPlayerSlot::Player1 : TPlayerSlot::Player2;
    if (!fastnop) {
        const winmsg::WindowHandle w = protocol_.findplayer(old);
        if (protocol_.sendcommand(TPlayerCommand::getstatus, w) == kStatusPlaying) {
            protocol_.sendcommand(TPlayerCommand::pause, w);
        }
    }
    selecttarget(player2audible ? 1 : 2);
}

void TMPC::Dovolumefade(int direction, int32_t fadepos, bool fastnop) {
    if (!idle_) {
        return;
    }
    {
        IdleGuard busy(idle_);
        if (direction > 0 && !fastnop) {
            mpctimerTimer();
            // Fading in first starts whichever player the sign of faderpos picks, if that player
            // is stopped.
            startifstopped(faderpos() <= 0 ? TPlayerSlot::Player2 : TPlayerSlot::Player1);
        }
        const auto delay = fadedelayunit(konfig().FadeSpeed_volumefade);
        if (!delay) {
            // The guard restores idle_ on this return, and the timer tick and pause after the
            // block are skipped.
            dialogs().warning(consolemsg::kVolumefadeSpeed);
            return;
        }
        volumefadesteps(direction, fadepos, fastnop, *delay);
    }
    mpctimerTimer();
    clock_.sleepMs(100);
    // A fade-out to 0 pauses the player that the sign of faderpos picks, unless fastnop is set.
    if (direction <= 0 && fadepos <= 0 && !fastnop) {
        const winmsg::WindowHandle w =
            protocol_.findplayer(faderpos() < 0 ? TPlayerSlot::Player2 : TPlayerSlot::Player1);
        if (protocol_.sendcommand(TPlayerCommand::getstatus, w) == kStatusPlaying) {
            protocol_.sendcommand(TPlayerCommand::pause, w);
        }
    }
}

void TMPC::volumefadesteps(int direction, int32_t fadepos, bool fastnop, double delay) {
    const bool up = direction > 0;
    while (true) {
        const int64_t t = clock_.nowMs();
        // Each step of 2 is checked only after it is taken. If the value reads back unchanged, a
        // fade from 37 up to 50 stops at 51.
        setvolumefaderpos(volumefaderpos() + (up ? 2 : -2));
        clock_.processMessages();
        if (!fastnop) {
            waituntil(t, delay * kMsPerDelayUnit);
        }
        const int32_t master = volumefaderpos();
        // The 0 and 100 bounds end the loop even when fadepos lies outside them.
        if (up ? (master >= fadepos || master >= 100) : (master <= fadepos || master <= 0)) {
            return;
        }
    }
}

}  // namespace pk
