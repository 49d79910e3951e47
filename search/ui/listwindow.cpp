/*
 * Implements the shared base window and its helpers. `setVisible` acts only on the change from
 * hidden to shown: it asks `opening()`, fixes the layout's size and centres the window over its
 * owner before the dialog shows. Hiding passes straight through. `TUiPulse` throttles
 * `processEvents` with an elapsed timer, and the `named` builders give each control its caption,
 * object name and accessible name.
 */
#include "search/ui/listwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/qt_text.h"

namespace pk {

namespace {

// Often enough that a window follows the progress, seldom enough to cost nothing.
constexpr qint64 kPulseMs = 40;

template <typename Control>
Control* named(QWidget* parent, std::string_view caption, const char* objectName) {
    // The caption serves both as the visible text and as the accessible name.
    auto* control = new Control(qtText(caption), parent);
    control->setObjectName(QString::fromLatin1(objectName));
    control->setAccessibleName(qtText(caption));
    return control;
}

}  // namespace

// The dialog gets no Qt parent; the owner is held in a `QPointer`, which turns null if the owner
// is destroyed, and is used only for centring.
TListWindow::TListWindow(std::string_view caption, QWidget* owner, Qt::WindowFlags extra)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | extra),
      owner_(owner) {
    setWindowTitle(qtText(caption));
    setAccessibleName(qtText(caption));
    setWindowModality(Qt::ApplicationModal);
}

void TListWindow::setVisible(bool visible) {
    // A show on a window that is already visible skips `opening` and the centring.
    if (visible && !isVisible()) {
        if (!opening())
            return;
        if (layout())
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        centreOverOwner();
    }
    QDialog::setVisible(visible);
    if (visible)
        raise();
}

void TListWindow::centreOverOwner() {
    if (owner_ && owner_->isVisible()) {
        adjustSize();
        // Owner centre (800, 500) and a 400×300 window give the position (600, 350).
        move(owner_->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
}

void TUiPulse::operator()() {
    // With no earlier start the timer is invalid, so the first call handles events; after that, at
    // most once per `kPulseMs`.
    if (last_.isValid() && last_.elapsed() < kPulseMs)
        return;
    QCoreApplication::processEvents(flags_);
    last_.start();
}

QPushButton* namedButton(QWidget* parent, std::string_view caption, const char* objectName) {
    auto* button = named<QPushButton>(parent, caption, objectName);
    // The button does not become the dialog's default when it gets focus.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* namedCheck(QWidget* parent, std::string_view caption, const char* objectName) {
    return named<QCheckBox>(parent, caption, objectName);
}

QRadioButton* namedRadio(QWidget* parent, std::string_view caption, const char* objectName) {
    return named<QRadioButton>(parent, caption, objectName);
}

QGroupBox* namedGroup(QWidget* parent, std::string_view caption, const char* objectName) {
    return named<QGroupBox>(parent, caption, objectName);
}

QLineEdit* namedEdit(QWidget* parent, std::string_view name, const char* objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setAccessibleName(qtText(name));
    return edit;
}

}  // namespace pk
