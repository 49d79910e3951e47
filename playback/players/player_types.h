#pragma once
// The three player slots, their status codes and the runtime state every caller shares.
#include <array>
#include <cstdint>
#include <string>

#include "platform/winmsg/winmsg.h"

namespace pk {

enum class TPlayerSlot : int { Player1 = 0, Player2 = 1, PrePlayer = 2 };
inline constexpr int kPlayerSlotCount = 3;

// Status codes a player answers, and the two markers the console keeps of its own.
inline constexpr int32_t kStatusStopped = 0;
inline constexpr int32_t kStatusPlaying = 1;
inline constexpr int32_t kStatusPaused = 3;
inline constexpr int32_t kStatusJustStarted = -1;
inline constexpr int32_t kStatusNoWindow = -99;

// Target player as stored: 1 = Player1, 0 = Player2.
inline constexpr int32_t kTargetPlayer1 = 1;
inline constexpr int32_t kTargetPlayer2 = 0;

struct RPlayerSlotState {
    winmsg::WindowHandle window;
    std::string file;  // the file last handed to this slot
    int32_t status = kStatusStopped;
};

// Player number as the console, the keypad and the loops count: 1, 2, 3 (pre-player).
inline int playernumber(TPlayerSlot slot) {
    return static_cast<int>(slot) + 1;
}
inline TPlayerSlot playerslot(int number) {
    return number == 1 ? TPlayerSlot::Player1
                       : (number == 2 ? TPlayerSlot::Player2 : TPlayerSlot::PrePlayer);
}

// Process-wide player state: refreshed by the console's tick, used by every caller.
struct RPlayerRuntime {
    std::array<RPlayerSlotState, kPlayerSlotCount> slots;
    int32_t target = kTargetPlayer1;
    std::string classSwitch;  // class switch text of the target player
    int32_t faderpos = 100;   // the console's crossfader, -100 ... 100

    RPlayerSlotState& slot(TPlayerSlot s) { return slots[static_cast<size_t>(s)]; }
    const RPlayerSlotState& slot(TPlayerSlot s) const { return slots[static_cast<size_t>(s)]; }
    TPlayerSlot targetSlot() const {
        return target == kTargetPlayer1 ? TPlayerSlot::Player1 : TPlayerSlot::Player2;
    }
};

}  // namespace pk
