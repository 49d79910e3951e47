// To the tray and back. Where the desktop has no tray the window minimises instead, so it stays
// reachable from the task bar.
#include "app/ui/mainform.h"
#include "app/ui/program_windows.h"
#include "app/ui/tray.h"
#include "platform/dialogs.h"

namespace pk {

namespace {

constexpr std::array<const char*, 2> kTrayWindows{"TAlbenExplorer", "Tuserplayliste"};

}  // namespace

void TMainform::toTray() {
    if (!TTray::available()) {
        showMinimized();
        return;
    }
    if (!tray_) {
        tray_ = std::make_unique<TTray>(this);
        connect(tray_.get(), &TTray::restoreWanted, this, [this] { restoreFromTray(); });
        connect(tray_.get(), &TTray::infoWanted, this, [this] {
            if (isEnabled())
                showWindow("Tinfoform", true);
        });
        connect(tray_.get(), &TTray::quitWanted, this, [this] { quitFromTray(); });
    }
    for (size_t i = 0; i < kTrayWindows.size(); ++i) {
        trayWindowsOpen_[i] = windows_ && windows_->isVisible(kTrayWindows[i]);
        showWindow(kTrayWindows[i], false);
    }
    tray_->show();
    hide();
}

void TMainform::restoreFromTray() {
    showNormal();
    raise();
    activateWindow();
    for (size_t i = 0; i < kTrayWindows.size(); ++i) {
        if (trayWindowsOpen_[i])
            showWindow(kTrayWindows[i], true);
    }
    if (tray_)
        tray_->hide();
}

void TMainform::quitFromTray() {
    if (!commands_ || !commands_->trayClose())
        return;  // the busy message was shown
    if (tray_)
        tray_->hide();
    close();
}

}  // namespace pk
