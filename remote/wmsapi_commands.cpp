// The command table of the window-message interface.
#include "platform/textrules.h"
#include "platform/version.h"
#include "remote/wmsapi_messages.h"
#include "remote/wmsapi_unit.h"
#include "remote/wmsapi_words.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Player numbers as TWmsApiHost counts them: 1 and 2 are the main players, 3 is the pre-listen
// player.
constexpr int kP1 = 1;
constexpr int kP2 = 2;
constexpr int kPre = 3;

// Negative coordinates are answered as 0, since the unsigned result word cannot carry a sign.
uint16_t positive(int32_t value) {
    return value > 0 ? static_cast<uint16_t>(value) : 0;
}

// Two values of a deck pair on 16 bits: the second times 256, OR the first.
uint16_t pairword(int64_t second, int64_t first) {
    // For example, second 2 and first 5 give 512 | 5 = 517 (0x0205); a first value of 256 or more
    // overlaps the second's byte.
    return static_cast<uint16_t>(static_cast<uint16_t>(second * 256) |
                                 static_cast<uint16_t>(first));
}

}  // namespace

// Tries the four tables in turn on the low 32 bits of wparam. Each table clears known for codes it
// does not handle, and a code no table knows answers 0. The code sets do not overlap, so the order
// only decides how many tables are tried.
int64_t TPK_WMSAPI::execute(int64_t wparam, int64_t lparam) {
    const uint32_t code = wmsapi::low32(wparam);
    bool known = true;
    int64_t result = executewindow(code, lparam, known);
    if (!known) {
        known = true;
        result = executeconsole(code, lparam, known);
    }
    if (!known) {
        known = true;
        result = executedecks(code, lparam, known);
    }
    if (!known) {
        known = true;
        result = executepre(code, known);
    }
    return known ? result : 0;
}

int64_t TPK_WMSAPI::executewindow(uint32_t code, int64_t lparam, bool& known) {
    switch (code) {
        case 100:
            return wmsapi::versiondigits(programVersion());
        case 101:
            host_.minimiseapplication();
            return 1;
        case 102:
            host_.totray();
            return 1;
        case 103:
            host_.openrestore();
            return 1;
        case 104:
            // 10 marks a hidden main window; otherwise the answer is the host's state 0, 1 or 2.
            return host_.mainwindowvisible() ? host_.applicationstate() : 10;
        case 105:
            // lparam carries top in its high word and left in its low word, both read as unsigned
            // 16-bit values.
            host_.movemainwindow(wmsapi::hiword(lparam), wmsapi::loword(lparam));
            return 1;
        case 106: {
            const RWindowRect r = host_.mainwindowrect();
            return wmsapi::makeresult(positive(r.top), positive(r.left));
        }
        case 108: {
            const RWindowRect r = host_.mainwindowrect();
            // Width goes in the high word and height in the low word; values above 65535 keep only
            // their low 16 bits.
            return wmsapi::makeresult(static_cast<uint16_t>(r.width),
                                      static_cast<uint16_t>(r.height));
        }
        case 900:
            return commandfile(lparam);
        default:
            known = false;
            return 0;
    }
}

int64_t TPK_WMSAPI::executeconsole(uint32_t code, int64_t lparam, bool& known) {
    TConsoleActions& c = host_.console();
    // The low 32 bits are read as signed, so 0xFFFFFFFF becomes -1 rather than a large percentage.
    const int64_t value = static_cast<int32_t>(wmsapi::low32(lparam));
    switch (code) {
        case 110:
            c.docrossfade(false);
            return 1;
        case 111:
            return fadeintooperating(c, lparam != 0) ? 1 : 0;
        case 112: {
            // Outside 0..100 the configured fade-out percentage is used; for example, 150 or -1
            // falls back to Fadeproz_volumefadeout.
            const int32_t target = value >= 0 && value <= 100 ? static_cast<int32_t>(value)
                                                              : konfig().Fadeproz_volumefadeout;
            return fadeoutfrommaster(c, target) ? 1 : 0;
        }
        case 115:
            // Only exactly 1 switches knockout on; any other value, including 2, switches it off.
            c.setknockout(value == 1);
            return 0;
        case 116:
            return c.knockout() ? 1 : 0;
        case 117:
            return host_.target();
        case 118:
            if (value == kP1 || value == kP2) {
                host_.selecttarget(static_cast<int>(value));
            }
            // Values other than 1 and 2 change nothing but still answer 1.
            return 1;
        case 136:
            return deckstatus(lparam);
        default:
            known = false;
            return 0;
    }
}

int64_t TPK_WMSAPI::executedecks(uint32_t code, int64_t, bool& known) {
    TConsoleActions& c = host_.console();
    // Codes below 123 address player 1 and codes from 123 on address player 2; only 120 to 125 use
    // this value.
    const int player = code < 123 ? kP1 : kP2;
    switch (code) {
        case 120:
        case 123:
            return started([&] { c.play(player); });
        case 121:
        case 124:
            return started([&] { c.pause(player); });
        case 122:
        case 125:
            return started([&] { c.stop(player); });
        case 131:
            return started([&] { c.prevnext(kP1, -1); });
        case 132:
            return started([&] { c.prevnext(kP1, 1); });
        case 133:
            return started([&] { c.prevnext(kP2, -1); });
        case 134:
            return started([&] { c.prevnext(kP2, 1); });
        case 150:
            return started([&] { c.play(kPre); });
        case 151:
            return started([&] { c.pause(kPre); });
        case 152:
            return started([&] { c.stop(kPre); });
        default:
            known = false;
            return 0;
    }
}

int64_t TPK_WMSAPI::executepre(uint32_t code, bool& known) {
    switch (code) {
        case 153:
            host_.prelistencurrentrow();
            return 1;
        case 154:
            host_.synchronisepre();
            return 1;
        case 160:
            host_.preprev();
            return 1;
        case 161:
            host_.prenext();
            return 1;
        case 170:
            host_.monitor(kP1);
            return 1;
        case 171:
            host_.monitor(kP2);
            return 2;
        default:
            known = false;
            return 0;
    }
}

// lparam 0 packs both main players: status in the high word and rounded progress in the low word,
// player 2 in the high byte. Statuses 2 and 1 with progress 40.5 and 12.5 give 0x0201 and
// 40*256+12 = 10252. lparam 1 gives the pre-listen status in the high word; any other value
// answers 0.
int64_t TPK_WMSAPI::deckstatus(int64_t lparam) {
    TConsoleActions& c = host_.console();
    const uint32_t which = wmsapi::low32(lparam);
    if (which == 1) {
        return wmsapi::makeresult(static_cast<uint16_t>(c.status(kPre)), 0);
    }
    if (which != 0) {
        return 0;
    }
    const uint16_t status = pairword(c.status(kP2), c.status(kP1));
    const uint16_t progress =
        pairword(roundHalfEven(host_.progress(kP2)), roundHalfEven(host_.progress(kP1)));
    return wmsapi::makeresult(status, progress);
}

// Commands that need the players run only when the console could start them.
int64_t TPK_WMSAPI::started(const std::function<void()>& action) {
    // If the console cannot start the players, the action is skipped and the command answers 0.
    if (!host_.console().multiplayerstart()) {
        return 0;
    }
    action();
    return 1;
}

}  // namespace pk
