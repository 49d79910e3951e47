/*
 * Handles the console's state changes outside the timer tick. It keeps the fader, volume, mode and
 * monitor settings, turns them into deck volumes through crossfaderlaw, and forwards transport
 * commands to TPlayerProtocol. Each visible change is mirrored into TConsoleView. remotevolume
 * writes the master volume back into the configuration each time it runs. multiplayerstart is also
 * registered with the protocol as its main starter; it refreshes the volumes before starting and
 * then starts the timer.
 */
#include "playback/console/console_mpc.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "playback/console/console_format.h"
#include "playback/console/console_messages.h"
#include "playback/loops/loop_state.h"

namespace pk {

namespace {

std::function<int(int)> defaultrandom() {
    // The engine sits in a shared_ptr so every copy of the returned function draws from one
    // sequence; n of 1 or less returns 0 without drawing.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](int n) {
        return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(*engine);
    };
}

}  // namespace

TMPC::TMPC(TPlayerProtocol& protocol, TConsoleView& view)
    : protocol_(protocol), view_(view), clock_(protocol.clock()), random_(defaultrandom()) {
    const RKonfig& cfg = konfig();
    // The volume trackbar is stored inverted, so volumefaderpos returns the configured master
    // volume clamped to 0 ... 100.
    volTrackbar_ = 100 - std::clamp(cfg.FADER_VOL_AUSSEN, 0, 100);
    info(TPlayerSlot::Player1).showRemaining = cfg.time_p1_reverse;
    info(TPlayerSlot::Player2).showRemaining = cfg.time_p2_reverse;
    info(TPlayerSlot::PrePlayer).showRemaining = cfg.time_pre_reverse;
    protocol_.state().faderpos = faderpos();
    // The callback captures this, so it is valid only while this console exists.
    protocol_.setmainstarter([this] { return multiplayerstart(); });
}

void TMPC::mpctimerein() {
    const int32_t interval = konfig().MPC_time;
    // An interval of 0 or less leaves the timer off.
    if (interval > 0) {
        timerEnabled_ = true;
        view_.setTimer(true, interval);
    }
}

void TMPC::mpctimeraus() {
    timerEnabled_ = false;
    view_.setTimer(false, konfig().MPC_time);
}

void TMPC::setfaderpos(int32_t neuerwert) {
    // The fader trackbar is stored negated: neuerwert 40 becomes -40, and faderpos returns 40. The
    // volumes follow on the next remotevolume call, which every tick makes.
    fadeTrackbar_ = std::clamp(-neuerwert, -100, 100);
    protocol_.state().faderpos = faderpos();
    view_.setFaderTrackbar(fadeTrackbar_);
}

// Like the trackbar's change event, a new master volume goes out to the players at once.
void TMPC::setvolumefaderpos(int32_t neuerwert) {
    const int32_t position = std::clamp(100 - neuerwert, 0, 100);
    // An unchanged position sends nothing to the players.
    if (position == volTrackbar_) {
        return;
    }
    volTrackbar_ = position;
    view_.setVolumeTrackbar(volTrackbar_);
    remotevolume();
}

void TMPC::remotevolume() {
    RKonfig& cfg = konfig();
    outer_ = volumefaderpos();
    cfg.FADER_VOL_AUSSEN = outer_;
    inner_ = innervolume(outer_, cfg.FADER_VOL_INNEN, knockout_);
    const RDeckVolumes v =
        crossfaderlaw(outer_, cfg.FADER_VOL_INNEN, knockout_, faderpos(), cfg.WM_LAUTST_MAXVAL);
    // loudest_ only grows until resetloudest, so an override of 1 pins a deck at the highest
    // volume sent since then. An override of -1 silences the deck, and any other value keeps the
    // law's volume.
    loudest_ = std::max({loudest_, v.player1, v.player2});
    std::array<int64_t, 2> w{v.player1, v.player2};
    for (size_t i = 0; i < 2; ++i) {
        if (override_[i] == 1) {
            w[i] = loudest_;
        }
        if (override_[i] == -1) {
            w[i] = 0;
        }
    }
    protocol_.sendcommand(TPlayerCommand::setvolume, TPlayerSlot::Player1, w[0]);
    protocol_.sendcommand(TPlayerCommand::setvolume, TPlayerSlot::Player2, w[1]);
}

bool TMPC::multiplayerstart() {
    const RKonfig& cfg = konfig();
    outer_ = volumefaderpos();
    inner_ = innervolume(outer_, cfg.FADER_VOL_INNEN, knockout_);
    protocol_.rebuildclassswitch();
    const bool started = protocol_.startmainplayers();
    // Statuses and volumes are set only on a successful start, but the timer below starts whenever
    // the configured player file exists.
    if (started) {
        setslotstatus(TPlayerSlot::Player1, kStatusJustStarted);
        setslotstatus(TPlayerSlot::Player2, kStatusJustStarted);
        remotevolume();
    }
    if (playerfileexists(cfg.MP3PLAYER)) {
        mpctimerein();
    }
    return started;
}

int32_t TMPC::status(int player) {
    return slotstatus(playerslot(player));
}

void TMPC::play(int player) {
    protocol_.sendcommand(TPlayerCommand::play, protocol_.findplayer(playerslot(player)));
}

void TMPC::pause(int player) {
    protocol_.sendcommand(TPlayerCommand::pause, protocol_.findplayer(playerslot(player)));
}

void TMPC::stop(int player) {
    protocol_.sendcommand(TPlayerCommand::stop, protocol_.findplayer(playerslot(player)));
}

void TMPC::prevnext(int player, int direction) {
    protocol_.prevnext(playerslot(player), direction);
}

void TMPC::setknockout(bool on) {
    knockout_ = on;
    view_.setKnockoutChecked(on);
}

void TMPC::selecttarget(int player) {
    // Any player other than 1 selects player 2; picking the current target does nothing.
    const int32_t wanted = player == 1 ? kTargetPlayer1 : kTargetPlayer2;
    if (wanted == target()) {
        return;
    }
    protocol_.settarget(wanted);
    view_.setTarget(wanted);
    if (multiplayerstart()) {
        remotevolume();
    }
}

void TMPC::settriggermode(int32_t mode) {
    triggerMode_ = mode;
}
void TMPC::settitlemode(int32_t mode) {
    titleMode_ = mode;
}
void TMPC::setdeckmode(int32_t mode) {
    deckMode_ = mode;
}

void TMPC::setoverrides(int32_t player1, int32_t player2) {
    override_ = {player1, player2};
}

void TMPC::setautoplayerchoice(bool on) {
    autoPlayer_ = on;
    view_.setAutoPlayerChoiceChecked(on);
}

void TMPC::setautomonitorchoice(bool on) {
    autoMonitor_ = on;
    view_.setAutoMonitorChoiceChecked(on);
}

void TMPC::setshowremaining(TPlayerSlot slot, bool on) {
    info(slot).showRemaining = on;
}

void TMPC::setmonitor(int player) {
    view_.setMonitorCaptions(consolemsg::kMonitorOff, consolemsg::kMonitorOff);
    // Both captions are cleared first. Pressing the active monitor again turns it off and stops
    // player 3.
    if (monitor_ == player) {
        monitor_ = 0;
        stop(3);
    } else {
        monitor_ = player;
        view_.setMonitorCaptions(player == 1 ? consolemsg::kMonitorOn : consolemsg::kMonitorOff,
                                 player == 2 ? consolemsg::kMonitorOn : consolemsg::kMonitorOff);
        // Clearing the pre-listen file makes mirrormonitor see a different file on the next tick
        // and synchronise it to the chosen deck.
        protocol_.state().slot(TPlayerSlot::PrePlayer).file.clear();
    }
    loopstates().setmonitor(monitor_);
}

void TMPC::monitoraus() {
    monitor_ = 0;
    view_.setMonitorCaptions(consolemsg::kMonitorOff, consolemsg::kMonitorOff);
    loopstates().setmonitor(0);
}

void TMPC::preprev() {
    // Stepping happens only while the host's playlist is visible.
    if (protocol_.host().playlistVisible()) {
        protocol_.host().prelistenPlaylistStep(-1);
    }
}

void TMPC::prenext() {
    if (protocol_.host().playlistVisible()) {
        protocol_.host().prelistenPlaylistStep(1);
    }
}

}  // namespace pk
