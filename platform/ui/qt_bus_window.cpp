/*
 * Hooks a WindowServer into the Qt event loop. Once a class is registered, a read notifier on the
 * server's poll descriptor calls handlePending whenever data arrives.
 */
#include "platform/ui/qt_bus_window.h"

namespace pk {

TQtBusWindow::TQtBusWindow(winmsg::WindowHandler& handler, QObject* parent)
    : QObject(parent), server_(handler) {}

TQtBusWindow::~TQtBusWindow() {
    unregisterClass();
}

bool TQtBusWindow::registerClass(std::string_view className, std::string& error) {
    // Any earlier registration and its notifier are removed first, so a second call replaces the
    // first instead of adding to it.
    unregisterClass();
    if (!server_.registerClass(className, error)) {
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(server_.pollFd(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this,
            [this] { server_.handlePending(); });
    return true;
}

void TQtBusWindow::unregisterClass() {
    // The notifier goes before the server unregisters, so it never watches a descriptor the server
    // has given up.
    notifier_.reset();
    server_.unregisterClass();
}

}  // namespace pk
