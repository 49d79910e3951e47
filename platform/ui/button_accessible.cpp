/*
 * Base accessible interface for buttons. Name is the accessible name, or the caption when that is
 * empty. The press action is listed first, then the subclass's actions, and doAction passes
 * anything but a press to doExtraAction. replaceBaseInterface discards an interface Qt has cached
 * for a widget when isOurs rejects it.
 */
#include "platform/ui/button_accessible.h"

namespace pk {

TButtonAccessible::TButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAbstractButton* TButtonAccessible::button() const {
    return static_cast<QAbstractButton*>(widget());
}

QString TButtonAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name)
        return button()->accessibleName().isEmpty() ? button()->text() : button()->accessibleName();
    return QAccessibleWidget::text(kind);
}

QStringList TButtonAccessible::actionNames() const {
    return QStringList{pressAction()} + extraActions();
}

void TButtonAccessible::doAction(const QString& action) {
    // A disabled button ignores every action, extra ones included.
    if (!button()->isEnabled())
        return;
    if (action == pressAction())
        button()->animateClick();
    else
        doExtraAction(action);
}

void replaceBaseInterface(QWidget* widget, bool (*isOurs)(QAccessibleInterface*)) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    // An interface that isOurs accepts is kept; only a foreign one is deleted, by its unique id.
    if (made != nullptr && !isOurs(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace pk
