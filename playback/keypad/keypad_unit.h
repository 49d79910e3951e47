#pragma once
// The numeric keypad as a remote control of the player console: 21 slots polled every
// 25 ms, a press fires the slot's action.
#include <array>
#include <cstdint>

#include "playback/keypad/keypad_console.h"
#include "settings/konfig.h"

namespace pk {

inline constexpr int kKeypadSlots = 21;
inline constexpr int kKeypadTickMs = 25;
inline constexpr int32_t kKeyNotRead = 32767;

struct RKeypadSlot {
    int32_t key = 0;  // virtual key code; 0 = empty slot
    int32_t state = 0;
    int32_t previous = kKeyNotRead;
};

// Key states as the platform reports them: bit 0 is the key's toggle bit (focus-only
// polling) or "pressed" (global polling).
class TKeyStates {
  public:
    virtual ~TKeyStates() = default;
    virtual bool mainwindowenabled() = 0;
    virtual bool applicationactive() = 0;
    virtual int32_t keystate(int32_t key, bool global) = 0;
};

// A keypad key (96 ... 111, num lock 144) is cleared and true returned.
bool killkey(int32_t& key);

class TKeypad {
  public:
    // Fills the slots; true when the timer is to run (keypad_aktiv).
    bool init(const RKonfig& cfg);
    // The timer's tick (keypad_asynch from the configuration).
    void tick(TKeyStates& keys, TConsoleActions& console, bool asynch);
    const std::array<RKeypadSlot, kKeypadSlots>& slots() const { return slots_; }

  private:
    void forgetstates();
    void readstates(TKeyStates& keys, bool asynch);
    static void runaction(int slot, TConsoleActions& console);

    std::array<RKeypadSlot, kKeypadSlots> slots_{};
};

}  // namespace pk
