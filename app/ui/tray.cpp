/*
 * Builds the tray icon with a three-entry menu (restore, info, then a separator and quit) and
 * turns the menu actions and clicks on the icon into the class's own signals. The owner connects
 * only to restoreWanted, infoWanted and quitWanted and calls show or hide; available() asks Qt
 * whether the desktop has a tray at all.
 */
#include "app/ui/tray.h"

#include "app/ui/app_icon.h"
#include "app/windows_messages.h"
#include "platform/product.h"
#include "platform/ui/qt_text.h"

namespace pk {

TTray::TTray(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("TTray"));
    menu_.setObjectName(QStringLiteral("traymenu"));
    // The object names give each action a fixed name that can be looked up, whatever the caption
    // says.
    restore_ = addMenuAction(msg::kTrayRestore, "traywiederherstellen");
    info_ = addMenuAction(msg::kTrayInfo, "trayinfo");
    menu_.addSeparator();
    quit_ = addMenuAction(msg::kTrayQuit, "traybeenden");
    connect(restore_, &QAction::triggered, this, &TTray::restoreWanted);
    connect(info_, &QAction::triggered, this, &TTray::infoWanted);
    connect(quit_, &QAction::triggered, this, &TTray::quitWanted);

    icon_.setIcon(plattenkisteIcon());
    icon_.setToolTip(qtText(kProductWord));
    icon_.setContextMenu(&menu_);
    // A click (or a double click, or the middle button) on the icon restores; the right
    // button opens the menu, which the icon does by itself.
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The Context reason is left out because the icon opens its context menu by
                // itself; every other activation restores.
                if (reason != QSystemTrayIcon::Context)
                    Q_EMIT restoreWanted();
            });
}

TTray::~TTray() {
    // Detaches menu_ from the icon before the members are destroyed (icon_ goes first, then
    // menu_).
    icon_.setContextMenu(nullptr);
}

QAction* TTray::addMenuAction(std::string_view caption, const char* name) {
    // The action belongs to menu_ and is deleted with it; the stored pointers are valid only as
    // long as the menu lives.
    QAction* action = menu_.addAction(qtText(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

bool TTray::available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTray::show() {
    icon_.show();
}

void TTray::hide() {
    icon_.hide();
}

bool TTray::isVisible() const {
    return icon_.isVisible();
}

}  // namespace pk
