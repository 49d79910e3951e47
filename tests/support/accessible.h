#pragma once
// Reaching controls the way accessibility tools do: by role and accessible name in the
// window's accessibility tree, and pressing them through their press action.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <ostream>

// Readable strings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (const QString& text : texts)
        *out << " \"" << text.toStdString() << '"';
    *out << " }";
}

namespace pktest {

inline QAccessibleInterface* findAccessible(QAccessibleInterface* node, QAccessible::Role role,
                                            const QString& name) {
    if (!node)
        return nullptr;
    if (node->role() == role && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(node->child(i), role, name))
            return found;
    }
    return nullptr;
}

inline QAccessibleInterface* findAccessible(QObject* window, QAccessible::Role role,
                                            const QString& name) {
    return findAccessible(QAccessible::queryAccessibleInterface(window), role, name);
}

// The names of all nodes of a role, in tree order.
inline void collectNames(QAccessibleInterface* node, QAccessible::Role role, QStringList& names) {
    if (!node)
        return;
    if (node->role() == role)
        names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), role, names);
}

inline QStringList accessibleNames(QObject* window, QAccessible::Role role) {
    QStringList names;
    collectNames(QAccessible::queryAccessibleInterface(window), role, names);
    return names;
}

// Presses the button of that accessible name, as a screen reader does, and waits until the
// button has clicked (its click is animated); false when there is no such button.
inline bool pressButton(QObject* window, const QString& name) {
    QAccessibleInterface* node = findAccessible(window, QAccessible::Button, name);
    auto* button = node ? qobject_cast<QAbstractButton*>(node->object()) : nullptr;
    if (!button || !node->actionInterface())
        return false;
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return clicked.count() > 0 || clicked.wait(5000);
}

}  // namespace pktest
