#pragma once
// Reaching controls the way accessibility tools do: by role and accessible name in the
// window's accessibility tree, and pressing them through their press action.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringList>
#include <QTabBar>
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

// A control the user works: a button, slider, spin box, line edit, combo box or list. The parts
// of a control (a combo box's or spin box's editor, a tab bar's scroll arrows, a view's headers
// and scroll bars) speak through it.
inline bool isControl(QWidget* w) {
    QWidget* owner = w->parentWidget();
    if (qobject_cast<QComboBox*>(owner) || qobject_cast<QAbstractSpinBox*>(owner) ||
        qobject_cast<QTabBar*>(owner) || qobject_cast<QHeaderView*>(w) ||
        qobject_cast<QScrollBar*>(w))
        return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
}

// The shown controls of `window` a user cannot reach: squeezed to nothing or outside the window
// (a screen reader lists them, no click lands on them), a button squeezed below the size of its
// caption, or without a name for a screen reader.
// Each as "<objectName> <class>: <fault>"; `checked` counts the controls looked at.
inline QStringList unreachableControls(QWidget* window, int* checked = nullptr) {
    QStringList faults;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || !isControl(control) || control->window() != window)
            continue;
        const QString who = control->objectName() + " " + control->metaObject()->className();
        const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
        if (at.isEmpty())
            faults << who + ": no room";
        else if (!window->rect().intersects(at))
            faults << who + ": outside the window";
        else if (auto* button = qobject_cast<QAbstractButton*>(control);
                 button != nullptr && !button->text().isEmpty() &&
                 (button->width() < button->minimumSizeHint().width() ||
                  button->height() < button->minimumSizeHint().height()))
            faults << who + ": caption cut";
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (accessible == nullptr || accessible->text(QAccessible::Name).isEmpty())
            faults << who + ": no name";
        if (checked != nullptr)
            ++*checked;
    }
    return faults;
}

}  // namespace pktest
