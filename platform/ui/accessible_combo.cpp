/*
 * Installs a Qt accessibility factory for combo boxes that carry a non-empty accessible name. The
 * interface it makes reports that name as Name and the current text as Value. For any other object
 * the factory returns nullptr, so Qt makes its usual interface.
 */
#include "platform/ui/accessible_combo.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <mutex>

namespace pk {

namespace {

class TNamedComboAccessible : public QAccessibleWidget {
  public:
    explicit TNamedComboAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        const auto* box = static_cast<const QComboBox*>(object());
        if (kind == QAccessible::Name)
            return box->accessibleName();
        if (kind == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = static_cast<const QComboBox*>(object())->isEditable();
        // Editable follows the box; expandable is set for every combo box because each one opens a
        // list.
        state.expandable = true;
        return state;
    }
};

QAccessibleInterface* namedComboFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto* box = qobject_cast<QComboBox*>(object);
    if (!box || box->accessibleName().isEmpty())
        return nullptr;
    return new TNamedComboAccessible(box);
}

}  // namespace

void installAccessibleComboNames() {
    // call_once makes repeated calls install the factory only once per process.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(namedComboFactory); });
}

}  // namespace pk
