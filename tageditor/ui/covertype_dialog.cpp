/*
 * Builds a modal dialog with a prompt, a combo box listing picturetypes() and OK and Cancel
 * buttons. Items are added in the order of picturetypes(), so the combo index is taken as the
 * picture type code. ask creates the dialog on the stack, runs it with exec and returns that
 * index, or nothing when the dialog is not accepted.
 */
#include "tageditor/ui/covertype_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "media/tag_toolbox_unit.h"
#include "platform/ui/qt_text.h"
#include "tageditor/tageditor_messages.h"

namespace pk {

TCoverTypeDialog::TCoverTypeDialog(uint8_t preselected, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tcovertypdlg"));
    setWindowTitle(qtText(temsg::kCoverCaption));
    setAccessibleName(qtText(temsg::kCoverCaption));
    auto* prompt = new QLabel(qtText(temsg::kCoverPrompt), this);
    prompt->setObjectName(QStringLiteral("lblCovertyp"));
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("cbCovertyp"));
    choice_->setAccessibleName(qtText(temsg::kCoverPrompt));
    // Makes the prompt label the combo box's buddy, so the label's shortcut focuses the combo box.
    prompt->setBuddy(choice_);
    for (std::string_view name : picturetypes())
        choice_->addItem(qtText(name));
    // A preselection outside the picture type range falls back to index 3.
    choice_->setCurrentIndex(preselected < kPictureTypeCount ? preselected : 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Sets captions and object names on each standard button explicitly, instead of keeping the
    // style's default texts.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOk"));
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnAbbrechen"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(choice_);
    layout->addWidget(buttons);
}

uint8_t TCoverTypeDialog::covertype() const {
    // currentIndex is -1 when nothing is selected; clamping maps that to type 0.
    return static_cast<uint8_t>(std::max(choice_->currentIndex(), 0));
}

std::optional<uint8_t> TCoverTypeDialog::ask(uint8_t preselected, QWidget* parent) {
    TCoverTypeDialog dialog(preselected, parent);
    // exec blocks in a nested event loop until OK or Cancel. Closing the window counts as
    // rejected.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.covertype();
}

}  // namespace pk
