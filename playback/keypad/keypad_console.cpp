/*
 * Keypad actions built only on TConsoleActions: toggling play and pause by a player's status, and
 * fading the volume. fadeoutfrommaster stores the current master volume as the operating volume.
 * fadeintooperating needs that stored value, so until a fade-out has stored one it only warns.
 */
#include "playback/keypad/keypad_console.h"

#include "platform/dialogs.h"
#include "playback/keypad/keypad_messages.h"

namespace pk {

namespace {
constexpr int32_t kStopped = 0;
constexpr int32_t kPlaying = 1;
constexpr int32_t kPaused = 3;
}  // namespace

void playpause(TConsoleActions& console, int player) {
    console.tick();
    const int32_t status = console.status(player);
    // A status other than 0, 1 or 3 leaves the player as it is.
    if (status == kStopped || status == kPaused) {
        console.play(player);
    } else if (status == kPlaying) {
        console.pause(player);
    }
}

bool fadeintooperating(TConsoleActions& console, bool fastnop) {
    const int32_t operating = console.betriebslautstaerke();
    if (operating <= 0) {
        dialogs().warning(keypadmsg::kOperatingVolumeUnknown);
        return false;
    }
    console.volumeFade(1, operating, fastnop);
    return true;
}

bool fadeoutfrommaster(TConsoleActions& console, int32_t fadepos) {
    const int32_t master = console.volumefaderpos();
    if (master <= 0) {
        return false;
    }
    console.setbetriebslautstaerke(master);
    console.volumeFade(-1, fadepos, false);
    return true;
}

}  // namespace pk
