/*
 * Reads and sets player positions by sending window messages to the player classes named in the
 * configuration. configure copies the names and message numbers under the mutex. Each call copies
 * its target under that mutex, so the send itself runs unlocked and a reconfiguration is never
 * seen halfway.
 */
#include "playback/loops/loop_players.h"

#include "platform/winmsg/winmsg.h"

namespace pk {

namespace {

// A loop pass must not hang on a busy player.
const winmsg::Timeouts kLoopTimeouts{std::chrono::milliseconds(200),
                                     std::chrono::milliseconds(500)};

uint32_t messageOfKind(uint8_t typ) {
    // Kind 0 selects kWmUser; every other value selects kWmCommand.
    return typ == 0 ? winmsg::kWmUser : winmsg::kWmCommand;
}

}  // namespace

void TBusLoopPlayers::configure(const RKonfig& cfg) {
    std::lock_guard<std::mutex> hold(lock_);
    classes_[0] = cfg.NAMEPLAYER1;
    classes_[1] = cfg.NAMEPLAYER2;
    classes_[2] = cfg.MP3PLAYERPRECLASSNAME;
    getMsg_ = messageOfKind(cfg.WM_getpos_TYP);
    getLparam_ = cfg.WM_GETPOS;
    setMsg_ = messageOfKind(cfg.WM_setpos_TYP);
    setLparam_ = cfg.WM_SETPOS;
}

TBusLoopPlayers::RTarget TBusLoopPlayers::target(int player, bool set) {
    std::lock_guard<std::mutex> hold(lock_);
    // Any number outside 1 to 3 gives an empty class name. getposition answers that with 0 and
    // setposition skips it.
    if (player < 1 || player > 3) {
        return {};
    }
    return {classes_[player - 1], set ? setMsg_ : getMsg_, set ? setLparam_ : getLparam_};
}

int64_t TBusLoopPlayers::getposition(int player) {
    const RTarget t = target(player, false);
    if (t.className.empty()) {
        return 0;
    }
    // The player answers a signed 32-bit value (-1 while it plays nothing).
    return static_cast<int32_t>(
        winmsg::sendMessage(t.className, t.msg, 0, t.lparam, kLoopTimeouts));
}

void TBusLoopPlayers::setposition(int player, int64_t ms) {
    const RTarget t = target(player, true);
    if (!t.className.empty()) {
        winmsg::sendMessage(t.className, t.msg, ms, t.lparam, kLoopTimeouts);
    }
}

}  // namespace pk
