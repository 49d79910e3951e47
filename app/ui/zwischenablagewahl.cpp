/*
 * Builds the clipboard-choice dialog: one button per Choice, each ending the dialog with its
 * number as the result. choose maps every way of closing without a button to None.
 */
#include "app/ui/zwischenablagewahl.h"

#include <QVBoxLayout>

#include "app/ui/app_icon.h"
#include "app/ui/window_parts.h"
#include "app/windows_messages.h"
#include "platform/ui/qt_text.h"

namespace pk {

Tzwischenablagewahl::Tzwischenablagewahl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tzwischenablagewahl"));
    setWindowTitle(qtText(msg::kClipboardCaption));
    setWindowIcon(plattenkisteIcon());
    auto* layout = new QVBoxLayout(this);
    const struct {
        std::string_view caption;
        const char* name;
        Choice choice;
    } choices[] = {{msg::kClipboardCurrent, "btnaktuell", Current},
                   {msg::kClipboardMarked, "btnmarkiert", Marked},
                   {msg::kClipboardShown, "btngezeigt", Shown}};
    for (const auto& c : choices) {
        // The enum value becomes the int that done() makes exec return.
        int result = c.choice;
        connect(addButton(layout, c.caption, c.name), &QPushButton::clicked, this,
                [this, result] { done(result); });
    }
}

int Tzwischenablagewahl::choose() {
    // The result is reset to None first, so a dialog reused for another question starts out with
    // no choice.
    setResult(None);
    int result = exec();
    // Closing the window or pressing Escape gives Rejected, which is mapped to None.
    return result == QDialog::Rejected ? None : result;
}

int Tzwischenablagewahl::ask(QWidget* parent) {
    // The dialog lives on the stack only for this one question and is destroyed when ask returns.
    Tzwischenablagewahl dialog(parent);
    return dialog.choose();
}

}  // namespace pk
