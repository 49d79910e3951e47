/*
 * A notice window with one text label and an OK button that closes it. It is not modal, so
 * showText returns at once and the caller keeps running. The text also becomes the label's
 * accessible name, and the window is painted right away rather than on the next pass of the event
 * loop.
 */
#include "app/ui/meldungsdialog.h"

#include <QVBoxLayout>

#include "app/ui/app_icon.h"
#include "app/ui/window_parts.h"
#include "app/windows_messages.h"
#include "platform/ui/qt_text.h"

namespace pk {

// OK is the default button, so Enter closes the notice.
TMeldungsdialog::TMeldungsdialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TMeldungsdialog"));
    setWindowTitle(qtText(msg::kNoticeCaption));
    setWindowIcon(plattenkisteIcon());
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    text_ = addText(layout, "", "text", msg::kNoticeCaption);
    QHBoxLayout* buttons = addButtonRow(layout);
    QPushButton* ok = addButton(buttons, msg::kOk, "btnok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(360, 140);
}

void TMeldungsdialog::showText(std::string_view text) {
    QString shown = qtLines(text);
    text_->setText(shown);
    // The accessible name follows the text, so a screen reader reads the whole notice.
    text_->setAccessibleName(shown);
    show();
    raise();
    // The close sequence shows the notice and then blocks on the players: paint it now.
    repaint();
}

}  // namespace pk
