#pragma once
// The console's loop buttons: quick jump back, setting start and end, switching off, and
// opening the loop window when the left button is held for more than a second.
#include <cstdint>
#include <functional>

#include "playback/loops/loop_players.h"
#include "playback/loops/loop_state.h"

namespace pk {

enum class TLoopMouse { left, right };

inline constexpr int64_t kLoopHoldMs = 1000;
inline constexpr int64_t kLoopQuickJumpMs = 1000;

class TLoopButton {
  public:
    // `refreshwindow` refreshes the loop window of a player when it is shown.
    TLoopButton(TLoopStates& states, TLoopPlayers& players,
                std::function<void(int player)> refreshwindow);

    void press(int player, TLoopMouse button, bool shift, int64_t nowMs);
    void release() { pressPlayer_ = 0; }
    // The player whose button is held for more than 1 s, forgetting the press; else 0.
    int heldplayer(int64_t nowMs);

  private:
    void quickjump(int player);
    void leftpress(int player, TLoopSlot& slot);
    uint32_t position(int player);

    TLoopStates& states_;
    TLoopPlayers& players_;
    std::function<void(int)> refreshwindow_;
    int pressPlayer_ = 0;
    int64_t pressTime_ = -1;
};

}  // namespace pk
