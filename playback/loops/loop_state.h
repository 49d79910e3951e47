#pragma once
// Loop state of the two main players. The user-interface thread writes it, the loop thread
// reads it on every pass: every field is atomic, and start and end travel together so the
// thread never sees a new start with an old end.
#include <array>
#include <atomic>
#include <cstdint>

namespace pk {

inline constexpr int32_t kLoopOff = 0;
inline constexpr int32_t kLoopStartSet = 10;  // waiting for the end point
inline constexpr int32_t kLoopActive = 99;
inline constexpr uint32_t kLoopMinLength = 250;  // ms

// Player numbers as the console counts them.
inline constexpr int kLoopPlayer1 = 1;
inline constexpr int kLoopPlayer2 = 2;
inline constexpr int kLoopPrePlayer = 3;

// The button and the loop window count 90 ... 100 as active; the thread loops above 90.
inline bool loopshownactive(int32_t state) {
    return state >= 90 && state <= 100;
}
inline bool looprunning(int32_t state) {
    return state > 90;
}

struct RLoopRange {
    uint32_t start = 0;
    uint32_t end = 0;
};

class TLoopSlot {
  public:
    int32_t state() const { return state_.load(); }
    void setstate(int32_t state) { state_.store(state); }
    // Switches the loop off only when it still holds `seen`.
    void switchoff(int32_t seen) { state_.compare_exchange_strong(seen, kLoopOff); }

    RLoopRange range() const;
    void setrange(RLoopRange range);
    void setstart(uint32_t start);
    void setend(uint32_t end);
    // Off, start and end 0: a new file was handed to the player.
    void reset();

  private:
    std::atomic<int32_t> state_{kLoopOff};
    std::atomic<uint64_t> range_{0};  // start in the high half, end in the low half
};

class TLoopStates {
  public:
    // Player 1 or 2; nullptr for any other number.
    TLoopSlot* slot(int player);
    void reset(int player);

    // The console's monitor (0 off, 1 or 2 the mirrored player), kept here for the thread.
    int32_t monitor() const { return monitor_.load(); }
    void setmonitor(int32_t monitor) { monitor_.store(monitor); }

  private:
    std::array<TLoopSlot, 2> slots_;
    std::atomic<int32_t> monitor_{0};
};

// The process-wide loop states.
TLoopStates& loopstates();

}  // namespace pk
