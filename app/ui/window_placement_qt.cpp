/*
 * Connects Qt windows to the platform-neutral placement rules in settings/windowplacement. The
 * window's geometry, DPI and screen index, and every screen's work area and DPI, are turned into
 * the input structures; the returned bounds and maximize flag are then applied. Saving stores the
 * normal geometry for maximized or minimized windows, so a restore brings back the size from
 * before maximizing.
 */
#include "app/ui/window_placement_qt.h"

#include <QGuiApplication>
#include <QScreen>

#include "settings/windowplacement.h"

namespace pk {

namespace {

RRect toRect(const QRect& r) {
    // RRect keeps left, top, width and height, not the right and bottom edges.
    return {r.left(), r.top(), r.width(), r.height()};
}

int dpiOf(const QScreen* screen) {
    // Without a screen, 96 DPI is used.
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

std::vector<RMonitor> monitors() {
    std::vector<RMonitor> out;
    for (QScreen* s : QGuiApplication::screens())
        out.push_back({toRect(s->availableGeometry()), dpiOf(s)});
    return out;
}

int monitorIndex(const QScreen* screen) {
    // indexOf returns -1 for a screen not in the list; both callers clamp this to 0, the first
    // screen.
    return static_cast<int>(QGuiApplication::screens().indexOf(const_cast<QScreen*>(screen)));
}

WindowState stateOf(const QWidget& w) {
    if (w.isMaximized())
        return WindowState::Maximized;
    // Maximized is checked first, so a window that reports both states counts as maximized.
    return w.isMinimized() ? WindowState::Minimized : WindowState::Normal;
}

}  // namespace

void restoreQtPlacement(QWidget& window, const std::string& iniPath, std::string_view name,
                        bool scaled, int defaultWidth, int defaultHeight) {
    RWindowPlacementRestore input;
    input.defaultWidth = defaultWidth;
    input.defaultHeight = defaultHeight;
    input.scaled = scaled;
    input.windowDpi = dpiOf(window.screen());
    // The window's present geometry goes to the rules as input alongside the saved values.
    input.current = toRect(window.geometry());
    input.monitors = monitors();
    input.primaryMonitor = std::max(0, monitorIndex(QGuiApplication::primaryScreen()));
    RWindowPlacement placed = restoreWindowPlacement(iniPath, name, input);
    const RRect& b = placed.bounds;
    window.setGeometry(b.left, b.top, b.width, b.height);
    if (placed.maximize)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

bool saveQtPlacement(const QWidget& window, const std::string& iniPath, std::string_view name,
                     bool scaled, std::string* error) {
    RWindowPlacementSave data;
    data.state = stateOf(window);
    data.monitor = std::max(0, monitorIndex(window.screen()));
    // Outside the normal state, geometry() is the maximized or minimized frame, so normalGeometry
    // is stored instead.
    QRect bounds = data.state == WindowState::Normal ? window.geometry() : window.normalGeometry();
    data.bounds = toRect(bounds);
    data.scaled = scaled;
    data.dpi = dpiOf(window.screen());
    return saveWindowPlacement(iniPath, name, data, error);
}

}  // namespace pk
