/*
 * Carries out the console's control events on TMPC. Many handlers first call traced, which writes
 * the trace line and restarts the console timer; they then move faders, set overrides, pick the
 * target deck or change auto-DJ modes, often followed by remotevolume. Popup handlers turn slot 1,
 * 2 or 3 into a player slot and act on that player's window over the message bus. Mode buttons
 * step with wrapped and go back to 0 on a right click.
 */
#include "playback/console/console_controls.h"

#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playback/console/console_messages.h"
#include "playback/players/player_cmdline.h"
#include "playback/players/player_messages.h"

namespace pk {

namespace {

// Steps a mode up by one and wraps to 0 past last. With last 6, 5 gives 6 and 6 gives 0; a value
// above last also gives 0.
int32_t wrapped(int32_t value, int32_t last) {
    return value >= last ? 0 : value + 1;
}

}  // namespace

void TConsoleControls::traced(const char* line) {
    trace(line);
    mpc_.mpctimerein();
}

void TConsoleControls::btnfadein() {
    traced(consolemsg::kTraceFadeIn);
    // Fades in up to the stored operating volume. A stored value of 0 means there is none, so only
    // a warning is shown.
    if (mpc_.betriebslautstaerke() > 0) {
        mpc_.Dovolumefade(1, mpc_.betriebslautstaerke(), false);
    } else {
        dialogs().warning(consolemsg::kNoOperatingVolume);
    }
}

void TConsoleControls::btnfadeout() {
    traced(consolemsg::kTraceFadeOut);
    // The current master level, if above 0, becomes the operating volume, so a later fade in
    // returns to it.
    if (mpc_.volumefaderpos() > 0) {
        mpc_.setbetriebslautstaerke(mpc_.volumefaderpos());
    }
    mpc_.Dovolumefade(-1, konfig().Fadeproz_volumefadeout, false);
}

void TConsoleControls::trackbarvol(int32_t trackbarPosition) {
    traced(consolemsg::kTraceVolume);
    // The trackbar runs opposite to the master fader: position 30 sets 70.
    mpc_.setvolumefaderpos(100 - trackbarPosition);
    mpc_.remotevolume();
}

void TConsoleControls::trackbarfade(int32_t trackbarPosition) {
    traced(consolemsg::kTraceFader);
    // The crossfader is the trackbar negated. Volumes are resent only when multiplayerstart
    // returns true.
    mpc_.setfaderpos(-trackbarPosition);
    if (mpc_.multiplayerstart()) {
        mpc_.remotevolume();
    }
}

void TConsoleControls::rbplayer(int player) {
    traced(player == 1 ? consolemsg::kTraceCheckP1 : consolemsg::kTraceCheckP2);
    mpc_.selecttarget(player);
}

void TConsoleControls::btnautofade() {
    traced(consolemsg::kTraceAutofade);
    mpc_.docrossfade(false);
}

void TConsoleControls::btnjumpdown(TMouseButton button) {
    traced(consolemsg::kTraceJumpDown);
    // A right click calls resetloudest and runs a fast crossfade instead of the jump. A left press
    // sets the overrides by the sign of faderpos, and btnjumpup clears them.
    if (button == TMouseButton::right) {
        mpc_.resetloudest();
        mpc_.docrossfade(true);
        return;
    }
    mpc_.faderpos() < 0 ? mpc_.setoverrides(1, -1) : mpc_.setoverrides(-1, 1);
    mpc_.remotevolume();
}

void TConsoleControls::btnjumpup() {
    // Uses trace instead of traced, so releasing the button does not restart the timer.
    trace(consolemsg::kTraceJumpUp);
    mpc_.setoverrides(0, 0);
    mpc_.remotevolume();
}

void TConsoleControls::btnlautdown(TMouseButton button) {
    traced(consolemsg::kTraceLautDown);
    // Unlike btnjumpdown, resetloudest runs here for either button.
    mpc_.resetloudest();
    if (button == TMouseButton::right) {
        mpc_.docrossfade(true);
        return;
    }
    mpc_.setoverrides(1, 1);
    mpc_.remotevolume();
}

void TConsoleControls::btnlautup() {
    trace(consolemsg::kTraceLautUp);
    mpc_.setoverrides(0, 0);
    mpc_.remotevolume();
}

void TConsoleControls::btnfernsteuerung(int player, bool lefthalf) {
    traced(player == 1   ? consolemsg::kTraceRemoteP1
           : player == 2 ? consolemsg::kTraceRemoteP2
                         : consolemsg::kTraceRemotePre);
    // Player 2 is handled only when multiplayerstart returns true.
    if (player == 2 && !mpc_.multiplayerstart()) {
        return;
    }
    // The left half stops the player; the right half toggles play and pause.
    if (lefthalf) {
        mpc_.stop(player);
        return;
    }
    playpause(mpc_, player);
    // For decks 1 and 2, the volumes are resent 50 ms later; the pre-player (3) gets no volume
    // update.
    if (player != 3) {
        mpc_.protocol().clock().sleepMs(50);
        mpc_.remotevolume();
    }
}

void TConsoleControls::btnloop(int player) {
    traced(player == 1 ? consolemsg::kTraceLoopP1 : consolemsg::kTraceLoopP2);
}

void TConsoleControls::btnmonitor(int player) {
    mpc_.mpctimerein();
    mpc_.setmonitor(player);
}

void TConsoleControls::btnpreplayersyn() {
    traced(consolemsg::kTraceSyn);
    // The monitor is switched off before synchronising.
    mpc_.monitoraus();
    mpc_.protocol().synchronise(1, false, false);
}

void TConsoleControls::fortschritt(int player, int32_t x, int32_t width) {
    mpc_.mpctimerein();
    // A zero width would divide by zero, so a zero width, like a player outside 1 and 2, only
    // restarts the timer.
    if (width <= 0 || player < 1 || player > 2) {
        return;
    }
    const TPlayerSlot slot = playerslot(player);
    // x is mapped proportionally onto the track length. For example, x 150 on a 300-wide bar for a
    // length of 240000 gives 120000, which is rounded half to even and sent as setpos.
    const double ms = static_cast<double>(x) * mpc_.player(slot).length / width;
    TPlayerProtocol& protocol = mpc_.protocol();
    protocol.sendcommand(TPlayerCommand::setpos, protocol.findplayer(slot), roundHalfEven(ms));
}

void TConsoleControls::timelabelclick(int player) {
    mpc_.mpctimerein();
    const TPlayerSlot slot = playerslot(player);
    mpc_.setshowremaining(slot, !mpc_.player(slot).showRemaining);
}

void TConsoleControls::autodjtrigger(TMouseButton button) {
    if (button == TMouseButton::right) {
        mpc_.settriggermode(0);
        return;
    }
    // Leaving mode 0 first calls zufallwiederholungaus for both decks; the mode then cycles from 0
    // to 6.
    if (mpc_.triggermode() == 0) {
        TPlayerProtocol& protocol = mpc_.protocol();
        protocol.zufallwiederholungaus(protocol.findplayer(TPlayerSlot::Player1));
        protocol.zufallwiederholungaus(protocol.findplayer(TPlayerSlot::Player2));
    }
    mpc_.settriggermode(wrapped(mpc_.triggermode(), 6));
}

void TConsoleControls::autodjtitle(TMouseButton button) {
    // Cycles from 0 to 5; a right click goes back to 0.
    mpc_.settitlemode(button == TMouseButton::right ? 0 : wrapped(mpc_.titlemode(), 5));
}

void TConsoleControls::autodjmode(TMouseButton button) {
    // Deck mode toggles between 0 and 1. Mode 0 targets player 1, and mode 1 targets the deck that
    // the sign of faderpos picks.
    mpc_.setdeckmode(button == TMouseButton::right ? 0 : wrapped(mpc_.deckmode(), 1));
    if (mpc_.deckmode() == 0) {
        mpc_.selecttarget(1);
    } else {
        mpc_.selecttarget(mpc_.faderpos() < 0 ? 1 : 2);
    }
}

const char* TConsoleControls::popuptitle(int slot) {
    switch (slot) {
        case 1:
            return playermsg::kPlayer1;
        case 2:
            return playermsg::kPlayer2;
        case 3:
            return playermsg::kPrePlayer;
        default:
            return consolemsg::kPopupUnknown;
    }
}

void TConsoleControls::popupshowremaining(int slot, bool remaining) {
    if (slot >= 1 && slot <= 3) {
        mpc_.setshowremaining(playerslot(slot), remaining);
    }
}

void TConsoleControls::popupminimise(int slot) {
    winmsg::showWindow(mpc_.protocol().findplayer(playerslot(slot)), winmsg::ShowState::minimise);
}

void TConsoleControls::popuphide(int slot) {
    const winmsg::WindowHandle w = mpc_.protocol().findplayer(playerslot(slot));
    // The window is minimised before it is hidden, as two separate show requests.
    winmsg::showWindow(w, winmsg::ShowState::minimise);
    winmsg::showWindow(w, winmsg::ShowState::hide);
}

void TConsoleControls::popuprestore(int slot) {
    winmsg::showWindow(mpc_.protocol().findplayer(playerslot(slot)), winmsg::ShowState::restore);
}

void TConsoleControls::popupquit(int slot) {
    TPlayerProtocol& protocol = mpc_.protocol();
    protocol.sendcommand(TPlayerCommand::quit, protocol.findplayer(playerslot(slot)));
}

void TConsoleControls::popupstart(int slot) {
    // Slots 1 and 2 are started together through multiplayerstart, with a warning on failure. Any
    // other slot launches the pre-player.
    if (slot == 1 || slot == 2) {
        if (!mpc_.multiplayerstart()) {
            dialogs().warning(consolemsg::kStartPlayersFailed);
        }
        return;
    }
    const RKonfig& cfg = konfig();
    std::string error;
    // The arguments are the class parameter followed by the quoted class name, split like a
    // command line.
    mpc_.protocol().launcher().start(
        cfg.MP3PLAYERPRE,
        splitcommandline(cfg.MP3PLAYERPARAMETERCLASS + "\"" + cfg.MP3PLAYERPRECLASSNAME + "\" "),
        error);
}

void TConsoleControls::popupknockout() {
    mpc_.setknockout(!mpc_.knockout());
}

void TConsoleControls::popupautoplayer() {
    mpc_.setautoplayerchoice(!mpc_.autoplayerchoice());
}

void TConsoleControls::popupautomonitor() {
    mpc_.setautomonitorchoice(!mpc_.automonitorchoice());
    // Switching auto monitor on also flips the auto player choice through popupautoplayer.
    if (mpc_.automonitorchoice()) {
        popupautoplayer();
    }
}

void TConsoleControls::continuousplay(int32_t titlemode) {
    // Continuous play sets trigger mode 1 and deck mode 0, and moves the target back to player 1
    // if it was player 2.
    mpc_.settitlemode(titlemode);
    mpc_.settriggermode(1);
    mpc_.setdeckmode(0);
    if (mpc_.target() == kTargetPlayer2) {
        mpc_.selecttarget(1);
    }
}

}  // namespace pk
