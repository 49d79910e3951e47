/*
 * Implements console controls that report through std::function callbacks, and gives each one an
 * accessibility interface of its own. A button reports left presses from its pressed and released
 * signals and right presses from the mouse handlers. A label reports a click on release or from
 * keys, and a seek bar turns presses, drags and keys into onSeek calls. Every constructor installs
 * one shared accessibility factory, which recognises the three classes by dynamic_cast and hands
 * out the matching interface.
 */
#include "playback/ui/mouse_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "platform/ui/button_accessible.h"

namespace pk {

namespace {

// Lets accessibility tools right-click a TPressButton and a TClickLabel and set a TSeekBar's
// value (defined below, with the interfaces).
void installConsoleAccessibility();
bool isConsoleInterface(QAccessibleInterface* iface);

// Installs the console's factory and drops an interface Qt made for the widget's base class.
void takeAccessibleInterface(QWidget* widget) {
    // The factory must be in place before Qt first asks for this widget's interface, which is why
    // every constructor makes this call.
    installConsoleAccessibility();
    replaceBaseInterface(widget, isConsoleInterface);
}

}  // namespace

TPressButton::TPressButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    takeAccessibleInterface(this);
    // An unset callback is skipped, here and in every handler below.
    connect(this, &QAbstractButton::pressed, this, [this] {
        if (onPress)
            onPress(Qt::LeftButton);
    });
    connect(this, &QAbstractButton::released, this, [this] {
        if (onRelease)
            onRelease(Qt::LeftButton);
    });
}

void TPressButton::mousePressEvent(QMouseEvent* event) {
    // The left button reaches onPress only through pressed(), so only the right button is handled
    // here, and the base handler still runs for every button.
    if (event->button() == Qt::RightButton && onPress)
        onPress(Qt::RightButton);
    QPushButton::mousePressEvent(event);
}

void TPressButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && onRelease)
        onRelease(Qt::RightButton);
    QPushButton::mouseReleaseEvent(event);
}

// Press and release follow each other at once, as one click.
void TPressButton::rightClick() {
    if (onPress)
        onPress(Qt::RightButton);
    if (onRelease)
        onRelease(Qt::RightButton);
}

void TPressButton::keyPressEvent(QKeyEvent* event) {
    // The menu key is kept from QPushButton and becomes a right click.
    if (event->key() == Qt::Key_Menu)
        return rightClick();
    QPushButton::keyPressEvent(event);
}

TClickLabel::TClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    takeAccessibleInterface(this);
    // Tab focus lets Space, Enter and the menu key reach keyPressEvent.
    setFocusPolicy(Qt::TabFocus);
}

void TClickLabel::click(Qt::MouseButton button) {
    if (onRelease)
        onRelease(button);
}

// Fires for any button, but only when it is released inside the label, so dragging off the label
// cancels the click.
void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()))
        click(event->button());
}

void TClickLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click(Qt::LeftButton);
            return;
        case Qt::Key_Menu:
            // With a custom context menu, the key goes on to QLabel instead of becoming a right
            // click.
            if (contextMenuPolicy() != Qt::CustomContextMenu) {
                click(Qt::RightButton);
                return;
            }
            break;
        default:
            break;
    }
    QLabel::keyPressEvent(event);
}

TSeekBar::TSeekBar(QWidget* parent) : QProgressBar(parent) {
    takeAccessibleInterface(this);
    setFocusPolicy(Qt::TabFocus);
}

void TSeekBar::seekTo(int value) {
    // Example: with a range of 20 to 120, a value of 130 clamps to 120, giving onSeek(100, 100). A
    // range with a span of 0 or less seeks nothing.
    const int span = maximum() - minimum();
    if (onSeek && span > 0)
        onSeek(std::clamp(value, minimum(), maximum()) - minimum(), span);
}

void TSeekBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        seek(event);
    }
}

void TSeekBar::mouseMoveEvent(QMouseEvent* event) {
    // buttons() is the set of buttons held during the move, so dragging with the left button held
    // seeks continuously.
    if (event->buttons() & Qt::LeftButton) {
        seek(event);
    }
}

void TSeekBar::keyPressEvent(QKeyEvent* event) {
    // One step is a twentieth of the range, at least 1: a range of 0 to 100 gives 5, and a range
    // of 0 to 10 gives 1.
    const int step = std::max(1, (maximum() - minimum()) / 20);
    switch (event->key()) {
        case Qt::Key_Left:
            return seekTo(value() - step);
        case Qt::Key_Right:
            return seekTo(value() + step);
        case Qt::Key_Home:
            return seekTo(minimum());
        case Qt::Key_End:
            return seekTo(maximum());
        default:
            QProgressBar::keyPressEvent(event);
    }
}

// Passes the pixel position and the widget width, not a value in the bar's range.
void TSeekBar::seek(QMouseEvent* event) {
    if (onSeek) {
        onSeek(event->position().toPoint().x(), width());
    }
}

namespace {

// A clicked label as accessibility tools see it: a button named by its accessible name or its
// text, pressed as a left click; "showMenu" opens its menu or is the right click.
class TClickLabelAccessible : public QAccessibleWidget {
  public:
    explicit TClickLabelAccessible(TClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const TClickLabel*>(widget());
        if (kind == QAccessible::Name)
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        if (kind == QAccessible::Value)
            return label->text();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    // With a custom context-menu policy, the menu is requested at the label's centre in its own
    // coordinates; otherwise showMenu is a right click.
    void doAction(const QString& action) override {
        auto* label = static_cast<TClickLabel*>(widget());
        if (action == pressAction())
            label->click(Qt::LeftButton);
        else if (action == showMenuAction() && label->contextMenuPolicy() == Qt::CustomContextMenu)
            Q_EMIT label->customContextMenuRequested(label->rect().center());
        else if (action == showMenuAction())
            label->click(Qt::RightButton);
    }
};

// A press button as accessibility tools see it: "showMenu" is the right click.
class TPressButtonAccessible : public TButtonAccessible {
  public:
    explicit TPressButtonAccessible(TPressButton* button) : TButtonAccessible(button) {}

  protected:
    QStringList extraActions() const override { return {showMenuAction()}; }
    void doExtraAction(const QString& action) override {
        if (action == showMenuAction())
            static_cast<TPressButton*>(button())->rightClick();
    }
};

// A seek bar as accessibility tools see it: a slider whose value they may set.
class TSeekBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit TSeekBarAccessible(TSeekBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    // Only the value interface is answered here; every other type falls back to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return bar()->value(); }
    // A value set by a tool becomes a seek request through seekTo; the bar's shown value changes
    // only when setValue is called on it.
    void setCurrentValue(const QVariant& value) override { bar()->seekTo(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

  private:
    TSeekBar* bar() const { return static_cast<TSeekBar*>(widget()); }
};

// Asked with the class names from the object's own up to QObject; ours have their base's.
QAccessibleInterface* consoleFactory(const QString& className, QObject* object) {
    // A match needs both the base class name and the dynamic type, so plain QLabel, QPushButton
    // and QProgressBar widgets get nullptr and keep Qt's own interfaces.
    if (className == QLatin1String("QLabel")) {
        if (auto* label = dynamic_cast<TClickLabel*>(object))
            return new TClickLabelAccessible(label);
    }
    if (className == QLatin1String("QPushButton")) {
        if (auto* button = dynamic_cast<TPressButton*>(object))
            return new TPressButtonAccessible(button);
    }
    if (className == QLatin1String("QProgressBar")) {
        if (auto* bar = dynamic_cast<TSeekBar*>(object))
            return new TSeekBarAccessible(bar);
    }
    return nullptr;
}

// Passed to replaceBaseInterface, which uses it to tell these interfaces from any others.
bool isConsoleInterface(QAccessibleInterface* iface) {
    return dynamic_cast<TClickLabelAccessible*>(iface) != nullptr ||
           dynamic_cast<TPressButtonAccessible*>(iface) != nullptr ||
           dynamic_cast<TSeekBarAccessible*>(iface) != nullptr;
}

void installConsoleAccessibility() {
    // The static initializer runs once, so the factory is installed a single time however many
    // widgets are built.
    static const bool installed = [] {
        QAccessible::installFactory(consoleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

}  // namespace pk
