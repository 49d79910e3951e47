/*
 * Implements the start dialog as a stay-on-top Qt dialog with fixed messages and an abort button.
 * show clears the abort flag, and closing the window, pressing the button or pressing Escape sets
 * it. close() only hides the dialog, so a close made by code is not reported as an abort.
 */
#include "playback/ui/start_dialog_qt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "playback/players/player_messages.h"

namespace pk {

TStartDialogQt::TStartDialogQt(QWidget* parent) : QDialog(parent, Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Autoclosedialog"));
    setWindowTitle(QString::fromUtf8(playermsg::kStartCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(playermsg::kStartWait), this));
    layout->addWidget(new QLabel(QString::fromUtf8(playermsg::kStartAutoClose), this));
    auto* overlap = new QLabel(QString::fromUtf8(playermsg::kStartOverlap), this);
    overlap->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(overlap);
    auto* abort = new QPushButton(QString::fromUtf8(playermsg::kStartAbort), this);
    abort->setObjectName(QStringLiteral("btnabbruch"));
    // The button goes through reject, so it records the abort the same way Escape does.
    connect(abort, &QPushButton::clicked, this, [this] { reject(); });
    layout->addWidget(abort);
}

void TStartDialogQt::show() {
    aborted_ = false;
    QDialog::show();
    // raise brings the dialog to the front of its parent's windows.
    raise();
}

void TStartDialogQt::close() {
    QDialog::hide();
}

void TStartDialogQt::closeEvent(QCloseEvent* event) {
    aborted_ = true;
    QDialog::closeEvent(event);
}

// The button and Escape.
void TStartDialogQt::reject() {
    aborted_ = true;
    QDialog::reject();
}

}  // namespace pk
