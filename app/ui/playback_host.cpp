/*
 * Owns the playback side of the main window and builds it in two stages. The constructor makes
 * only the clock, the loop players and the loop thread. open() later builds the protocol, console,
 * controls, loop window, loop button and keypad and wires them to the panel; opened() becomes true
 * once the console exists. The start and close steps other than the loop-thread ones do nothing
 * before open(). The destructor stops the loop thread before any member is destroyed.
 */
#include "app/ui/playback_host.h"

#include <QCoreApplication>
#include <cstdio>

#include "playback/loops/loop_state.h"
#include "playback/streaminfo/streaminfo_messages.h"
#include "playback/ui/mpc_panel.h"
#include "settings/konfig.h"

namespace pk {

TPlaybackHost::TPlaybackHost(TMPCPanel& panel)
    : panel_(panel),
      clock_([] { QCoreApplication::processEvents(); }),
      loopPlayers_(konfig()),
      loopThread_(loopstates(), loopPlayers_) {}

TPlaybackHost::~TPlaybackHost() {
    loopThread_.stop();
    // Releasing the keypad here ends it while the console it uses still exists.
    keypad_.reset();  // it refers to the console
}

void TPlaybackHost::open() {
    // A second call returns at once, so the parts are built only once.
    if (opened()) {
        return;
    }
    // The loop players are set up again from the configuration loaded by now.
    loopPlayers_.configure(konfig());
    // The order matters: the console needs the protocol, the controls need the console, and the
    // loop button's callback uses loopWindow_, so each part is made after what it refers to.
    protocol_ = std::make_unique<TPlayerProtocol>(clock_, launcher_, *this);
    mpc_ = std::make_unique<TMPC>(*protocol_, panel_);
    controls_ = std::make_unique<TConsoleControls>(*mpc_);
    loopWindow_ = std::make_unique<TLoopWindow>(
        loopstates(),
        [this](int player) { return protocol_->state().slot(playerslot(player)).file; },
        panel_.window());
    loopButton_ = std::make_unique<TLoopButton>(loopstates(), loopPlayers_, [this](int player) {
        loopWindow_->logic().anzeigen(player, true);
    });
    mpc_->setloopbutton(loopButton_.get());
    mpc_->setstreaminfo([this](const std::string& one, const std::string& two, int32_t fader) {
        streamInfo_.update(one, two, fader, konfig());
    });
    panel_.onOpenLoopWindow = [this](int player) { loopWindow_->logic().anzeigen(player, false); };
    panel_.attach(*mpc_, *controls_, loopButton_.get());
    keypad_ = std::make_unique<TQtKeypad>(
        *mpc_, [this] { return !mainwindowenabled || mainwindowenabled(); });
    std::string error;
    // A refused registration is only printed; open still finishes and opened() is true.
    if (!streamBus_.registerClass(streaminfomsg::kClassName, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());  // the program runs on without it
    }
}

void TPlaybackHost::startLoopThread() {
    loopThread_.start();
}

void TPlaybackHost::stopLoopThread() {
    loopThread_.stop();
}

void TPlaybackHost::setVolumeFader() {
    if (opened()) {
        mpc_->setvolumefaderpos(konfig().FADER_VOL_AUSSEN);
    }
}

void TPlaybackHost::initKeypad() {
    if (opened()) {
        keypad_->init();
    }
}

void TPlaybackHost::startConsoleTimer() {
    if (opened()) {
        mpc_->mpctimerein();
    }
}

void TPlaybackHost::stopConsoleTimer() {
    if (opened()) {
        mpc_->mpctimeraus();
    }
}

// The players stay when the program ends: shown again, so the user can reach them.
void TPlaybackHost::showPlayers() {
    if (!opened()) {
        return;
    }
    // Both players and the pre-listen player are restored.
    for (TPlayerSlot slot : {TPlayerSlot::Player1, TPlayerSlot::Player2, TPlayerSlot::PrePlayer}) {
        winmsg::showWindow(protocol_->findplayer(slot), winmsg::ShowState::restore);
    }
}

void TPlaybackHost::quitPlayers() {
    if (!opened()) {
        return;
    }
    for (TPlayerSlot slot : {TPlayerSlot::Player1, TPlayerSlot::Player2, TPlayerSlot::PrePlayer}) {
        protocol_->sendcommand(TPlayerCommand::quit, protocol_->findplayer(slot));
    }
}

void TPlaybackHost::refreshLoopWindow(TPlayerSlot slot) {
    if (loopWindow_) {
        // Before open() there is no loop window and nothing happens.
        loopWindow_->logic().anzeigen(playernumber(slot), true);
    }
}

TStartDialog* TPlaybackHost::startDialog() {
    return &startDialog_;
}

void TPlaybackHost::setStatusText(const std::string& text) {
    if (onStatusText) {
        onStatusText(text);
    }
}

}  // namespace pk
