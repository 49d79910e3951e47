/*
 * Turns presses on a player's loop button into changes of its loop slot. A shift press jumps back
 * and a right press switches the loop off. A left press steps the slot from off to start set to
 * active, taking the player's position each time. A left press also records player and time, which
 * heldplayer polls to report a hold only once. release cancels that.
 */
#include "playback/loops/loop_button.h"

#include <algorithm>
#include <limits>

namespace pk {

TLoopButton::TLoopButton(TLoopStates& states, TLoopPlayers& players,
                         std::function<void(int)> refreshwindow)
    : states_(states), players_(players), refreshwindow_(std::move(refreshwindow)) {}

void TLoopButton::press(int player, TLoopMouse button, bool shift, int64_t nowMs) {
    TLoopSlot* slot = states_.slot(player);
    if (slot == nullptr) {
        return;
    }
    if (shift) {
        quickjump(player);
    } else if (button == TLoopMouse::right) {
        slot->setstate(kLoopOff);
    } else {
        pressPlayer_ = player;
        pressTime_ = nowMs;
        leftpress(player, *slot);
    }
}

int TLoopButton::heldplayer(int64_t nowMs) {
    if (pressPlayer_ == 0 || nowMs - pressTime_ <= kLoopHoldMs) {
        return 0;
    }
    const int player = pressPlayer_;
    pressPlayer_ = 0;
    return player;
}

void TLoopButton::quickjump(int player) {
    int64_t pos = players_.getposition(player);
    // A position of 1000 ms or less is not moved back, but setposition is still sent with it.
    if (pos > kLoopQuickJumpMs) {
        pos -= kLoopQuickJumpMs;
    }
    players_.setposition(player, pos);
}

void TLoopButton::leftpress(int player, TLoopSlot& slot) {
    const int32_t state = slot.state();
    if (state == kLoopOff) {
        slot.setstart(position(player));
        slot.setstate(kLoopStartSet);
    } else if (state == kLoopStartSet) {
        slot.setend(position(player));
        slot.setstate(kLoopActive);
        if (refreshwindow_) {
            refreshwindow_(player);
        }
    } else if (!loopshownactive(state)) {
        slot.setstate(kLoopOff);
    }
}

// Loop points are unsigned; a player that answers nothing counts as position 0.
uint32_t TLoopButton::position(int player) {
    const int64_t pos = players_.getposition(player);
    return static_cast<uint32_t>(std::clamp<int64_t>(pos, 0, std::numeric_limits<uint32_t>::max()));
}

}  // namespace pk
