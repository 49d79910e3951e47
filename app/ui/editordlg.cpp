/*
 * Implements the editor dialog. openFile reads the whole file, refuses it above kEditorMaxBytes,
 * decodes it with decodeEditorText, and keeps the path and the decoded form. save encodes the
 * area's text back in that form and writes it with writeFileAtomically. Failures are shown through
 * dialogs() and returned as false. The save button stays disabled until a file has been opened,
 * and save itself refuses when no path is set.
 */
#include "app/ui/editordlg.h"

#include <QFontDatabase>
#include <QVBoxLayout>
#include <filesystem>

#include "app/ui/app_icon.h"
#include "app/ui/window_parts.h"
#include "app/windows_messages.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"

namespace pk {

namespace {

std::string withPath(std::string_view message, const std::string& path) {
    return std::string(message) + "\n\r" + path;
}

// The whole file, when it is a regular file the editor can hold. Otherwise a warning.
bool readEditorFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    bool regular = std::filesystem::is_regular_file(path, ec);
    // The size is asked for only when the file is regular. ec then carries the error of whichever
    // call failed.
    auto size = regular ? std::filesystem::file_size(path, ec) : 0;
    // The size warning applies only to a regular file whose size could be read. Every other
    // failure, including a failed read, gets the unreadable warning.
    if (regular && !ec && size > kEditorMaxBytes) {
        dialogs().warning(withPath(msg::kEditorTooLarge, path));
        return false;
    }
    std::string error;
    if (!regular || ec || !readWholeFile(path, bytes, &error)) {
        dialogs().warning(withPath(msg::kEditorUnreadable, path));
        return false;
    }
    return true;
}

// The text as the area holds it, with LF line ends and no-break spaces kept (the area's
// plain text would turn them into blanks).
std::string areaText(const QPlainTextEdit& area) {
    QString text = area.document()->toRawText();
    // toRawText separates blocks with U+2029. Each one becomes '\n', so the lines "a" and "b" come
    // out as "a\nb".
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return utf8Text(text);
}

}  // namespace

TEditorDlg::TEditorDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TEditorDlg"));
    setWindowTitle(qtText(msg::kEditorCaption));
    setWindowIcon(plattenkisteIcon());
    auto* layout = new QVBoxLayout(this);
    file_ = addText(layout, "", "file", msg::kEditorFile);
    file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setAccessibleName(qtText(msg::kEditorText));
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(text_, 1);
    QHBoxLayout* buttons = addButtonRow(layout);
    save_ = addButton(buttons, msg::kEditorSave, "btnspeichern");
    // Stays disabled until openFile succeeds.
    save_->setEnabled(false);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    connect(addButton(buttons, msg::kClose, "btnschliessen"), &QPushButton::clicked, this,
            &QDialog::reject);
    resize(640, 480);
}

bool TEditorDlg::openFile(const std::string& path) {
    std::string bytes;
    if (!readEditorFile(path, bytes))
        return false;
    REditorText decoded = decodeEditorText(bytes);
    // The path and the form are replaced together, so the next save writes this file in the form
    // it was decoded from.
    path_ = path;
    form_ = decoded.form;
    text_->setPlainText(qtText(decoded.text));
    save_->setEnabled(true);
    file_->setText(qtText(path));
    file_->setAccessibleName(qtText(path));
    show();
    raise();
    return true;
}

bool TEditorDlg::save() {
    if (path_.empty())
        return false;
    std::string error;
    if (!writeFileAtomically(path_, encodeEditorText(areaText(*text_), form_), &error)) {
        dialogs().error(std::string(msg::kEditorSaveFailed) + "\n\r" + error);
        return false;
    }
    // Marks the document as unchanged once the file holds its text. A failed write leaves the flag
    // alone.
    text_->document()->setModified(false);
    return true;
}

}  // namespace pk
