/*
 * Implements the Dialogs hooks with Qt. Each present method wraps its work in onGuiThread, which
 * runs it directly on the GUI thread or blocks a worker thread until the GUI thread has run it.
 * Message boxes map MessageKind to icons and DialogButton to roles, turn the system's LF CR joins
 * into LF, and return the clicked button or the safe one. Text crosses as UTF-8 both ways, through
 * qs and toStdString. The folder and file pickers return an empty string when the user cancels.
 */
#include "platform/ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <algorithm>

#include "platform/dialog_buttons.h"

namespace pk {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon iconFor(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
    }
    // Reached only for a value outside the enum; such a box shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole roleFor(DialogButton button) {
    switch (button) {
        case DialogButton::Ok:
        case DialogButton::Yes:
        case DialogButton::YesToAll:
        case DialogButton::All:
            return QMessageBox::YesRole;
        case DialogButton::No:
        case DialogButton::NoToAll:
            return QMessageBox::NoRole;
        case DialogButton::Cancel:
        case DialogButton::Abort:
            return QMessageBox::RejectRole;
        case DialogButton::Retry:
        case DialogButton::Ignore:
            return QMessageBox::ActionRole;
    }
    // Reached only for a value outside the enum; such a button gets the action role.
    return QMessageBox::ActionRole;
}

// The system's texts join lines with LF CR; Qt wants plain LF.
QString messageText(std::string_view text) {
    QString out = qs(text);
    // Pairs are replaced first, so "a\n\rb" becomes "a\nb". Any lone CR left after that is
    // removed, never turned into a line break.
    out.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    out.remove(QLatin1Char('\r'));
    return out;
}

// Message boxes belong to the user-interface thread; a worker (a search walk asking for a year)
// waits there until the user has answered.
template <typename Result, typename Show>
Result onGuiThread(Show show) {
    if (QThread::currentThread() == qApp->thread())
        return show();
    // Value-initialised, so the result type needs a default; the GUI thread's return value
    // overwrites it.
    Result result{};
    // BlockingQueuedConnection keeps the worker waiting until the lambda has run on the GUI thread
    // and its return has been written to result. The references the lambda captured stay valid
    // because the caller is blocked.
    QMetaObject::invokeMethod(qApp, show, Qt::BlockingQueuedConnection, &result);
    return result;
}

}  // namespace

QtDialogs::QtDialogs(std::string defaultCaption) : defaultCaption_(std::move(defaultCaption)) {}

DialogButton QtDialogs::present(const MessageRequest& request) {
    return onGuiThread<DialogButton>([&] { return showMessage(request); });
}

DialogButton QtDialogs::showMessage(const MessageRequest& request) {
    std::vector<DialogButton> buttons = request.buttons;
    if (buttons.empty())
        buttons.push_back(DialogButton::Ok);
    QMessageBox box(iconFor(request.kind),
                    qs(request.caption.empty() ? defaultCaption_ : request.caption),
                    messageText(request.text), QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<QAbstractButton*> shown;
    for (DialogButton b : buttons)
        shown.push_back(box.addButton(qs(buttonCaption(b)), roleFor(b)));
    // The first requested button becomes the default, the one Enter presses.
    box.setDefaultButton(qobject_cast<QPushButton*>(shown.front()));
    // Escape presses the button safeButton picks. Its position in `buttons` locates the matching
    // entry in `shown`, because both vectors were filled in the same order.
    box.setEscapeButton(shown[static_cast<size_t>(
        std::find(buttons.begin(), buttons.end(), safeButton(buttons)) - buttons.begin())]);
    box.exec();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (box.clickedButton() == shown[i])
            return buttons[i];
    }
    // When no listed button was clicked, the safe button is returned.
    return safeButton(buttons);
}

std::optional<std::string> QtDialogs::presentInput(const InputRequest& request) {
    return onGuiThread<std::optional<std::string>>([&] { return showInput(request); });
}

std::optional<std::string> QtDialogs::showInput(const InputRequest& request) {
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), qs(request.caption),
                                         messageText(request.prompt), QLineEdit::Normal,
                                         qs(request.initial), &ok);
    // Cancel gives nullopt, which is distinct from an accepted empty text.
    if (!ok)
        return std::nullopt;
    // QString::toStdString yields UTF-8.
    return text.toStdString();
}

std::string QtDialogs::presentFolder(std::string_view title, std::string_view start) {
    return onGuiThread<std::string>([&] {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), qs(title), qs(start))
            .toStdString();
    });
}

std::string QtDialogs::presentFile(const FileRequest& request) {
    return onGuiThread<std::string>([&] {
        const QString filter = qs(fileChooserFilter(request.filter));
        QWidget* parent = QApplication::activeWindow();
        const QString chosen =
            request.save
                ? QFileDialog::getSaveFileName(parent, qs(request.title), qs(request.start), filter)
                : QFileDialog::getOpenFileName(parent, qs(request.title), qs(request.start),
                                               filter);
        return chosen.toStdString();
    });
}

}  // namespace pk
