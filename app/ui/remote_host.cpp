/*
 * Answers the remote interface's requests about the main window and the console by forwarding them
 * to the main form and the playback host. The command timer is set up in the constructor but
 * starts only in open, and each tick lets the interface run its pending commands. appstate_ starts
 * at 0 and becomes 1 after a restore and 2 after a minimise or a move to the tray.
 */
#include "app/ui/remote_host.h"

#include <QApplication>

#include "app/ui/playback_host.h"
#include "remote/wmsapi_messages.h"

namespace pk {

TRemoteHost::TRemoteHost(QMainWindow& mainform, TPlaybackHost& playback, RRemotePaths paths)
    : mainform_(mainform), playback_(playback), paths_(std::move(paths)) {
    befehlexectimer_.setInterval(wmsapi::kCommandTimerMs);
    QObject::connect(&befehlexectimer_, &QTimer::timeout, [this] { api_.befehlexectimer(); });
}

TRemoteHost::~TRemoteHost() = default;

bool TRemoteHost::open(std::string& error) {
    befehlexectimer_.start();
    // The timer is started even when the bus refuses the registration.
    return bus_.registerClass(wmsapi::kClassName, error);
}

// A modal dialog or an open menu disables the main window for the interface.
bool TRemoteHost::mainwindowenabled() {
    return mainform_.isEnabled() && QApplication::activeModalWidget() == nullptr &&
           QApplication::activePopupWidget() == nullptr;
}

bool TRemoteHost::mainwindowvisible() {
    return mainform_.isVisible();
}

void TRemoteHost::minimiseapplication() {
    mainform_.showMinimized();
    // 2 marks the application as minimised, the same value setApplicationState receives.
    appstate_ = 2;
}

void TRemoteHost::totray() {
    if (onTray) {
        onTray();
    }
    // The state becomes 2 even when no tray callback is set.
    appstate_ = 2;
}

void TRemoteHost::openrestore() {
    mainform_.showNormal();
    mainform_.raise();
    mainform_.activateWindow();
    appstate_ = 1;
}

void TRemoteHost::movemainwindow(int32_t top, int32_t left) {
    // Qt takes x then y, so left is passed first and top second.
    mainform_.move(left, top);
}

RWindowRect TRemoteHost::mainwindowrect() {
    const QRect r = mainform_.frameGeometry();
    // The frame rectangle includes the window frame; a frame at x 10, y 20 gives top 20, left 10.
    return {r.top(), r.left(), r.width(), r.height()};
}

TConsoleActions& TRemoteHost::console() {
    // This and the console calls below require the playback host to be opened, since mpc()
    // dereferences the console without a check.
    return playback_.mpc();
}

int32_t TRemoteHost::target() {
    // Any target other than the first player reports 2.
    return playback_.mpc().target() == kTargetPlayer1 ? 1 : 2;
}

void TRemoteHost::selecttarget(int player) {
    playback_.mpc().selecttarget(player);
}

double TRemoteHost::progress(int player) {
    return playback_.mpc().player(playerslot(player)).progress;
}

void TRemoteHost::synchronisepre() {
    playback_.protocol().synchronise(1, false, true);
}

void TRemoteHost::preprev() {
    playback_.mpc().preprev();
}

void TRemoteHost::prenext() {
    playback_.mpc().prenext();
}

void TRemoteHost::monitor(int player) {
    playback_.controls().btnmonitor(player);
}

void TRemoteHost::opentageditor(const std::string& file) {
    if (onTagEditor) {
        onTagEditor(file);
    }
}

}  // namespace pk
