// Starting the two main players for the crossfading desk.
#include <filesystem>

#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playback/players/player_cmdline.h"
#include "playback/players/player_messages.h"
#include "playback/players/player_protocol.h"

namespace pk {

namespace {

// Without a start dialog nobody can press "Abbruch", so the wait ends by itself.
constexpr int64_t kWaitWithoutDialogMs = 30000;

bool configurationcomplete(const RKonfig& cfg) {
    for (const std::string* text : {&cfg.NAMEPLAYER1, &cfg.NAMEPLAYER2, &cfg.MP3PLAYER,
                                    &cfg.MP3PLAYERPARAMETERADD, &cfg.MP3PLAYERPARAMETERCLASS}) {
        if (trim(*text).empty()) {
            return false;
        }
    }
    // The volume message number must be non-zero and its maximum value positive.
    return cfg.WM_LAUTST != 0 && cfg.WM_LAUTST_MAXVAL > 0;
}

std::string nodeckmessage(const char* name) {
    return playermsg::format(playermsg::kNoConnection, name) + std::string(kMsgBreak) +
           std::string(kMsgBreak) + playermsg::kFaderNotReady;
}

}  // namespace

// While a start dialog is already waiting, a further call returns false at once instead of
// launching players again.
bool TPlayerProtocol::startmainplayers() {
    if (startDialogVisible_) {
        return false;
    }
    RKonfig& cfg = konfig();
    if (!configurationcomplete(cfg)) {
        dialogs().warning(std::string(playermsg::kConfigIncomplete) + std::string(kMsgBreak) +
                          std::string(kMsgBreak) + playermsg::kFillAllFields);
        return false;
    }
    // A missing player program switches to the standard player and targets Player1, and returns
    // false without a message.
    if (!playerfileexists(cfg.MP3PLAYER)) {
        cfg.STANDARDPLAYER = true;
        settarget(kTargetPlayer1);
        return false;
    }
    cfg.STANDARDPLAYER = false;
    // findplayer stores each looked-up handle in the state; the return value at the end reads
    // those stored handles.
    const bool one = findplayer(TPlayerSlot::Player1).valid();
    const bool two = findplayer(TPlayerSlot::Player2).valid();
    if (!one || !two) {
        startmissingmain(!one, !two);
    }
    reportmissingmain();
    return state_.slot(TPlayerSlot::Player1).window && state_.slot(TPlayerSlot::Player2).window;
}

void TPlayerProtocol::startmissingmain(bool one, bool two) {
    const RKonfig& cfg = konfig();
    TStartDialog* dialog = host_.startDialog();
    startDialogVisible_ = true;
    if (dialog != nullptr) {
        dialog->show();
    }
    std::string error;
    for (TPlayerSlot slot : {TPlayerSlot::Player1, TPlayerSlot::Player2}) {
        if ((slot == TPlayerSlot::Player1 && one) || (slot == TPlayerSlot::Player2 && two)) {
            // For example, a switch "/C=" and class name Player1 give the text /C="Player1", which
            // splits into the single argument /C=Player1. The launch result is not looked at here;
            // the wait that follows decides.
            launcher_.start(
                cfg.MP3PLAYER,
                splitcommandline(cfg.MP3PLAYERPARAMETERCLASS + "\"" + classname(slot) + "\""),
                error);
        }
    }
    // Gives the launched programs a head start before the first window lookup.
    clock_.sleepMs(500);
    waitformainplayers(dialog);
    if (dialog != nullptr) {
        dialog->close();
    }
    trace(playermsg::kTraceStartDialogClosed);
    startDialogVisible_ = false;
    minimisemain();
}

bool TPlayerProtocol::waitformainplayers(TStartDialog* dialog) {
    const int64_t begin = clock_.nowMs();
    while (true) {
        clock_.processMessages();
        // The handles are looked up again on every pass. The 250 ms sleep also runs after success,
        // and without a dialog the loop gives up after 30000 ms.
        const bool both = findplayer(TPlayerSlot::Player1) && findplayer(TPlayerSlot::Player2);
        clock_.sleepMs(250);
        if (both) {
            return true;
        }
        const bool aborted = dialog != nullptr ? dialog->abortRequested()
                                               : clock_.nowMs() - begin >= kWaitWithoutDialogMs;
        if (aborted) {
            return false;
        }
    }
}

// playerminimieren: 0 or less does nothing, 1 minimises, and above 1 also hides a window whose
// minimise call returned true.
void TPlayerProtocol::minimisemain() {
    const int32_t mode = konfig().playerminimieren;
    if (mode <= 0) {
        return;
    }
    for (TPlayerSlot slot : {TPlayerSlot::Player1, TPlayerSlot::Player2}) {
        const winmsg::WindowHandle& w = state_.slot(slot).window;
        if (w && winmsg::showWindow(w, winmsg::ShowState::minimise) && mode > 1) {
            winmsg::showWindow(w, winmsg::ShowState::hide);
        }
    }
}

// Player2 is reported before Player1, one warning for each player without a window.
void TPlayerProtocol::reportmissingmain() {
    if (!state_.slot(TPlayerSlot::Player2).window) {
        dialogs().warning(nodeckmessage(playermsg::kPlayer2));
    }
    if (!state_.slot(TPlayerSlot::Player1).window) {
        dialogs().warning(nodeckmessage(playermsg::kPlayer1));
    }
}

}  // namespace pk
