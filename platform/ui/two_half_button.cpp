/*
 * Routes the clicks of the two-half button to a half and makes both halves reachable through
 * accessibility. A left-button release stores the half under the pointer in mouseHalf_. The base
 * class then turns the release into clicked, and the clicked handler emits halfClicked for that
 * half. Any click not driven by a mouse release goes to the default half. Left and Right keys emit
 * directly. An accessible interface, whose factory is installed once per process, offers one extra
 * action per half, named by that half's action string.
 */
#include "platform/ui/two_half_button.h"

#include "platform/ui/button_accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <mutex>

namespace pk {

namespace {

// The press clicks the default half; each half is an action of its own.
class TTwoHalfButtonAccessible : public TButtonAccessible {
  public:
    explicit TTwoHalfButtonAccessible(TTwoHalfButton* button) : TButtonAccessible(button) {}

  protected:
    QStringList extraActions() const override {
        return {halves()->leftAction(), halves()->rightAction()};
    }
    // A name matching neither half does nothing. If both halves share a name, the left half wins
    // because it is checked first.
    void doExtraAction(const QString& action) override {
        if (action == halves()->leftAction())
            halves()->clickHalf(true);
        else if (action == halves()->rightAction())
            halves()->clickHalf(false);
    }

  private:
    TTwoHalfButton* halves() const { return static_cast<TTwoHalfButton*>(button()); }
};

bool isTwoHalfInterface(QAccessibleInterface* iface) {
    return dynamic_cast<TTwoHalfButtonAccessible*>(iface) != nullptr;
}

// Qt asks every installed factory per class name. Returning null for other classes leaves them to
// other factories.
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
    // Installed once for the process, however many buttons are built.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(twoHalfFactory); });
    replaceBaseInterface(this, isTwoHalfInterface);
    // mouseHalf_ is 1 for left, so "== 1" yields lefthalf. The value -1 (no release under way)
    // falls back to defaultLeft_.
    connect(this, &QAbstractButton::clicked, this,
            [this] { clickHalf(mouseHalf_ < 0 ? defaultLeft_ : mouseHalf_ == 1); });
}

// The half is taken before the base class turns the release into a click.
void TTwoHalfButton::mouseReleaseEvent(QMouseEvent* event) {
    // Only left-button releases record a half. With width 100, x 49.9 counts as left and x 50 as
    // right.
    if (event->button() == Qt::LeftButton)
        mouseHalf_ = event->position().x() < width() / 2.0 ? 1 : 0;
    QPushButton::mouseReleaseEvent(event);
    // Reset so that a later keyboard or programmatic click goes to the default half again.
    mouseHalf_ = -1;
}

void TTwoHalfButton::keyPressEvent(QKeyEvent* event) {
    // Arrow keys emit directly and are not passed on to QPushButton.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        clickHalf(event->key() == Qt::Key_Left);
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace pk
