#include "platform/ui/two_half_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <mutex>

namespace pk {

namespace {

class TTwoHalfButtonAccessible : public QAccessibleWidget {
  public:
    explicit TTwoHalfButtonAccessible(TTwoHalfButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return button()->accessibleName().isEmpty() ? button()->text()
                                                        : button()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override {
        return {pressAction(), button()->leftAction(), button()->rightAction()};
    }
    void doAction(const QString& action) override {
        if (!button()->isEnabled())
            return;
        if (action == pressAction())
            button()->animateClick();  // as a press on any button; clicks the default half
        else if (action == button()->leftAction())
            button()->clickHalf(true);
        else if (action == button()->rightAction())
            button()->clickHalf(false);
    }

  private:
    TTwoHalfButton* button() const { return static_cast<TTwoHalfButton*>(widget()); }
};

QAccessibleInterface* twoHalfFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("pk::TTwoHalfButton"))
        return nullptr;
    return new TTwoHalfButtonAccessible(static_cast<TTwoHalfButton*>(object));
}

}  // namespace

TTwoHalfButton::TTwoHalfButton(const QString& text, const QString& leftAction,
                               const QString& rightAction, bool defaultLeft, QWidget* parent)
    : QPushButton(text, parent),
      leftAction_(leftAction),
      rightAction_(rightAction),
      defaultLeft_(defaultLeft) {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(twoHalfFactory); });
    // Qt may have made its interface for a plain button while the base part was being built.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
    if (made != nullptr && dynamic_cast<TTwoHalfButtonAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    connect(this, &QAbstractButton::clicked, this,
            [this] { clickHalf(mouseHalf_ < 0 ? defaultLeft_ : mouseHalf_ == 1); });
}

// The half is taken before the base class turns the release into a click.
void TTwoHalfButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        mouseHalf_ = event->position().x() < width() / 2.0 ? 1 : 0;
    QPushButton::mouseReleaseEvent(event);
    mouseHalf_ = -1;
}

void TTwoHalfButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        clickHalf(event->key() == Qt::Key_Left);
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace pk
