/*
 * Polls the keypad keys on every timer tick and turns a fresh press into a console action. init
 * puts fixed key codes into the first 15 slots. tick reads every occupied slot, compares bit 0
 * with the previous reading and dispatches the slot's index to runaction. The previous readings
 * are forgotten while the main window is disabled, or while the application is inactive under
 * focus-only polling. The first reading after that only sets the baseline and fires nothing.
 */
#include "playback/keypad/keypad_unit.h"

namespace pk {

namespace {

// Slot i gets kSlotKeys[i]; slots 15 to 20 keep key 0 and are never read.
constexpr std::array<int32_t, 15> kSlotKeys{96,  97,  98,  99,  100, 101, 102, 103,
                                            104, 105, 110, 111, 106, 109, 107};

bool pressed(const RKeypadSlot& slot, bool asynch) {
    const bool changed = ((slot.state ^ slot.previous) & 1) != 0;
    // Global polling counts only a change to pressed. Focus-only polling counts any change of bit
    // 0.
    return asynch ? changed && (slot.state & 1) != 0 : changed;
}

}  // namespace

bool killkey(int32_t& key) {
    if ((key >= 96 && key <= 111) || key == 144) {
        key = 0;
        return true;
    }
    return false;
}

bool TKeypad::init(const RKonfig& cfg) {
    slots_ = {};
    for (size_t i = 0; i < kSlotKeys.size(); ++i) {
        slots_[i].key = kSlotKeys[i];
    }
    return cfg.keypad_aktiv;
}

void TKeypad::forgetstates() {
    for (RKeypadSlot& slot : slots_) {
        slot.previous = kKeyNotRead;
    }
}

void TKeypad::readstates(TKeyStates& keys, bool asynch) {
    for (RKeypadSlot& slot : slots_) {
        if (slot.key != 0) {
            slot.state = keys.keystate(slot.key, asynch);
        }
    }
}

void TKeypad::tick(TKeyStates& keys, TConsoleActions& console, bool asynch) {
    if (!keys.mainwindowenabled()) {
        forgetstates();
        return;
    }
    readstates(keys, asynch);
    if (!asynch && !keys.applicationactive()) {
        forgetstates();
        return;
    }
    for (RKeypadSlot& slot : slots_) {
        if (slot.previous == kKeyNotRead) {
            slot.previous = slot.state;
        }
    }
    for (int i = 0; i < kKeypadSlots; ++i) {
        RKeypadSlot& slot = slots_[static_cast<size_t>(i)];
        const bool press = pressed(slot, asynch);
        slot.previous = slot.state;
        if (!press) {
            continue;
        }
        // When multiplayerstart fails, the rest of the tick is dropped. Slots not yet checked keep
        // their old previous reading and are compared on the next tick.
        if (!console.multiplayerstart()) {
            return;
        }
        runaction(i, console);
    }
}

void TKeypad::runaction(int slot, TConsoleActions& console) {
    // Slots 4, 5 and 11 have keys but no action.
    switch (slot) {
        case 0:
            console.docrossfade(false);
            break;
        case 1:
            console.stop(2);
            break;
        case 2:
            playpause(console, 2);
            break;
        case 3:
            console.prevnext(2, 1);
            break;
        case 6:
            console.prevnext(2, -1);
            break;
        case 7:
            console.stop(1);
            break;
        case 8:
            playpause(console, 1);
            break;
        case 9:
            console.prevnext(1, 1);
            break;
        case 10:
            console.setknockout(!console.knockout());
            break;
        case 12:
            console.prevnext(1, -1);
            break;
        case 13:
            fadeintooperating(console, false);
            break;
        case 14:
            fadeoutfrommaster(console, konfig().Fadeproz_volumefadeout);
            break;
        default:
            break;
    }
}

}  // namespace pk
