/*
 * Keeps a loop's start and end in one 64-bit atomic, so both are always read and stored together,
 * and holds the process-wide pair of slots. setstart and setend change one half with a
 * compare-exchange loop. The loop retries when the other half changed in the meantime.
 */
#include "playback/loops/loop_state.h"

namespace pk {

namespace {

uint64_t pack(RLoopRange r) {
    // Start 1000 and end 5000 pack to 1000 << 32 | 5000, and unpack splits them back.
    return (static_cast<uint64_t>(r.start) << 32) | r.end;
}

RLoopRange unpack(uint64_t v) {
    return {static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v & 0xFFFFFFFFu)};
}

}  // namespace

RLoopRange TLoopSlot::range() const {
    return unpack(range_.load());
}

void TLoopSlot::setrange(RLoopRange range) {
    range_.store(pack(range));
}

void TLoopSlot::setstart(uint32_t start) {
    uint64_t seen = range_.load();
    while (!range_.compare_exchange_weak(seen, pack({start, unpack(seen).end}))) {
    }
}

void TLoopSlot::setend(uint32_t end) {
    uint64_t seen = range_.load();
    while (!range_.compare_exchange_weak(seen, pack({unpack(seen).start, end}))) {
    }
}

void TLoopSlot::reset() {
    state_.store(kLoopOff);
    range_.store(0);
}

TLoopSlot* TLoopStates::slot(int player) {
    if (player != kLoopPlayer1 && player != kLoopPlayer2) {
        return nullptr;
    }
    // Player 1 maps to slots_[0] and player 2 to slots_[1].
    return &slots_[static_cast<size_t>(player - 1)];
}

void TLoopStates::reset(int player) {
    if (TLoopSlot* s = slot(player)) {
        s->reset();
    }
}

TLoopStates& loopstates() {
    static TLoopStates states;
    return states;
}

}  // namespace pk
