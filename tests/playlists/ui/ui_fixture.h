#pragma once
// Controls found as a screen reader finds them: by their accessible name.
#include <QAccessible>
#include <QWidget>

namespace pk::testing {

inline QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The one control below `root` with this accessible name; null when none or several.
template <typename Control = QWidget>
Control* byName(QWidget& root, const QString& name) {
    Control* found = nullptr;
    for (Control* w : root.findChildren<Control*>()) {
        if (accessibleName(w) != name)
            continue;
        if (found)
            return nullptr;
        found = w;
    }
    return found;
}

}  // namespace pk::testing
