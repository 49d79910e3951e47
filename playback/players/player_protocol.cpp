/*
 * Maps protocol commands onto window messages whose numbers and types come from the configuration,
 * and sends them to the player windows found by class name. playermessage builds a message and
 * sendcommand delivers it with fixed timeouts. findplayer refreshes the handle stored for a slot,
 * and settarget keeps the target's class switch text in step with the target.
 */
#include "playback/players/player_protocol.h"

#include <filesystem>

namespace pk {

namespace {

// A hung player must not freeze the user interface for long.
const winmsg::Timeouts kPlayerTimeouts{std::chrono::milliseconds(500),
                                       std::chrono::milliseconds(2000)};

// Type 0 sends as WM_USER and any other type as WM_COMMAND.
RPlayerMessage fromRecord(const RPlayerCommand& c) {
    return {c.typ == 0 ? winmsg::kWmUser : winmsg::kWmCommand, c.param1, c.param2};
}

RPlayerMessage withValue(uint8_t typ, int64_t value, int64_t lparam) {
    return {typ == 0 ? winmsg::kWmUser : winmsg::kWmCommand, value, lparam};
}

// The default covers getstatus. getpos, getlength, setpos and setvolume are handled in
// playermessage before this is reached.
const RPlayerCommand& commandRecord(const RKonfig& cfg, TPlayerCommand command) {
    switch (command) {
        case TPlayerCommand::play:
            return cfg.WM_PLAY;
        case TPlayerCommand::pause:
            return cfg.WM_pause;
        case TPlayerCommand::stop:
            return cfg.WM_stop;
        case TPlayerCommand::previous:
            return cfg.WM_PREV;
        case TPlayerCommand::next:
            return cfg.WM_NEXT;
        case TPlayerCommand::clearplaylist:
            return cfg.WM_CLEARPLAYLIST;
        case TPlayerCommand::quit:
            return cfg.WM_beenden;
        case TPlayerCommand::shuffleoff:
            return cfg.WM_zufallaus;
        case TPlayerCommand::repeatoff:
            return cfg.WM_wiederholungaus;
        default:
            return cfg.WM_getstatus;
    }
}

}  // namespace

// getpos and getlength share one configured number, carried in lparam, and are told apart by
// wparam 0 or 1. setpos and setvolume put the caller's value in wparam.
RPlayerMessage playermessage(const RKonfig& cfg, TPlayerCommand command, int64_t value) {
    switch (command) {
        case TPlayerCommand::getpos:
            return withValue(cfg.WM_getpos_TYP, 0, cfg.WM_GETPOS);
        case TPlayerCommand::getlength:
            return withValue(cfg.WM_getpos_TYP, 1, cfg.WM_GETPOS);
        case TPlayerCommand::setpos:
            return withValue(cfg.WM_setpos_TYP, value, cfg.WM_SETPOS);
        case TPlayerCommand::setvolume:
            return withValue(cfg.WM_LAUTST_TYP, value, cfg.WM_LAUTST);
        default:
            return fromRecord(commandRecord(cfg, command));
    }
}

bool playerfileexists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports failure as false rather than throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

TPlayerProtocol::TPlayerProtocol(TPlayerClock& clock, TProgramLauncher& launcher, TPlayerHost& host)
    : clock_(clock), launcher_(launcher), host_(host) {
    // Builds the class switch text for the initial target right away.
    rebuildclassswitch();
}

int32_t TPlayerProtocol::sendcommand(TPlayerCommand command, const winmsg::WindowHandle& window,
                                     int64_t value) {
    // A null handle returns 0 without sending anything.
    if (!window) {
        return 0;
    }
    const RPlayerMessage m = playermessage(konfig(), command, value);
    // The send result is narrowed to 32 bits, so it keeps its sign.
    return static_cast<int32_t>(
        winmsg::sendMessage(window, m.msg, m.wparam, m.lparam, kPlayerTimeouts));
}

int32_t TPlayerProtocol::sendcommand(TPlayerCommand command, TPlayerSlot slot, int64_t value) {
    return sendcommand(command, state_.slot(slot).window, value);
}

winmsg::WindowHandle TPlayerProtocol::findplayer(TPlayerSlot slot) {
    auto& s = state_.slot(slot);
    // The stored handle is overwritten on each call, including with an empty one when no window is
    // found.
    s.window = winmsg::findWindow(classname(slot));
    return s.window;
}

std::string TPlayerProtocol::classname(TPlayerSlot slot) const {
    const RKonfig& cfg = konfig();
    switch (slot) {
        case TPlayerSlot::Player1:
            return cfg.NAMEPLAYER1;
        case TPlayerSlot::Player2:
            return cfg.NAMEPLAYER2;
        default:
            return cfg.MP3PLAYERPRECLASSNAME;
    }
}

std::string TPlayerProtocol::classswitch(TPlayerSlot slot) const {
    // For example, switch "/C=" and class name P1 give /C="P1" followed by one blank.
    return konfig().MP3PLAYERPARAMETERCLASS + "\"" + classname(slot) + "\" ";
}

void TPlayerProtocol::rebuildclassswitch() {
    state_.classSwitch = classswitch(state_.targetSlot());
}

void TPlayerProtocol::settarget(int32_t target) {
    // Any value other than kTargetPlayer1 selects Player2.
    state_.target = target == kTargetPlayer1 ? kTargetPlayer1 : kTargetPlayer2;
    rebuildclassswitch();
}

void TPlayerProtocol::stopandclear(bool preplayer, bool stopfirst) {
    const TPlayerSlot slot = preplayer ? TPlayerSlot::PrePlayer : state_.targetSlot();
    // The handle is looked up again, so a restarted player is reached. Stop, when asked for, goes
    // out before clear.
    const winmsg::WindowHandle window = findplayer(slot);
    if (stopfirst) {
        sendcommand(TPlayerCommand::stop, window);
    }
    sendcommand(TPlayerCommand::clearplaylist, window);
}

void TPlayerProtocol::zufallwiederholungaus(const winmsg::WindowHandle& window) {
    sendcommand(TPlayerCommand::shuffleoff, window);
    sendcommand(TPlayerCommand::repeatoff, window);
}

// With the playlist shown, only the highlight moves. Row 0 going up does nothing, and a highlight
// of -1 going down moves to row 0. Play errors are dropped.
void TPlayerProtocol::prevnext(TPlayerSlot slot, int direction) {
    TTitleList* list = host_.playlist();
    if (host_.playlistVisible() && list != nullptr) {
        const int row = list->highlighted();
        const int next = direction < 0 ? row - 1 : row + 1;
        if ((direction < 0 && row > 0) || (direction >= 0 && row < list->rowCount() - 1)) {
            list->setHighlighted(next);
            std::string error;
            list->play(next, error);
        }
        return;
    }
    sendcommand(direction < 0 ? TPlayerCommand::previous : TPlayerCommand::next, findplayer(slot));
}

}  // namespace pk
