/*
 * The Qt side of the tag editor: builds the widgets, mirrors logic_.state() into them and serves
 * the TTageditorView calls. refresh is the single path from state to widgets. It updates the title
 * and file name, then pages, fields, side panel and cover, and writes a widget only where its
 * value differs. The marquee timer rotates an overlong file name every tick. openWindow may run a
 * nested QEventLoop that closeWindow, closeEvent or the destructor ends through loop_.
 */
#include "tageditor/ui/tageditor.h"

#include <sys/wait.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

#include "platform/processes.h"
#include "platform/ui/background_task.h"
#include "platform/ui/qt_text.h"
#include "tageditor/tageditor_messages.h"
#include "tageditor/ui/covertype_dialog.h"
#include "tageditor/ui/qimage_decoder.h"
#include "tageditor/ui/tageditor_models.h"

namespace pk {

namespace {

// Interval of the file name rotation in milliseconds.
constexpr int kMarqueeMs = 250;
const QString kMarqueeGap = QStringLiteral("     ***     ");

void setLine(QLineEdit* edit, const std::string& value) {
    const QString text = qtText(value);
    // Only writes when the text differs, because QLineEdit::setText moves the cursor to the end
    // and clears undo history.
    if (edit->text() != text)
        edit->setText(text);
}

void setLabel(QLabel* label, const std::string& value) {
    label->setText(qtText(value));
}

void setField(QWidget* widget, const std::string& value) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        setLine(edit, value);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        QString text = qtText(value);
        // Windows line breaks are normalized before the comparison, so text with "\r\n" does not
        // count as changed on every refresh.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QString text = qtText(value);
        if (combo->isEditable()) {
            if (combo->currentText() != text)
                combo->setCurrentText(text);
        } else {
            // findText returns -1 for an unknown value, which the max turns into the first item.
            combo->setCurrentIndex(std::max(combo->findText(text, Qt::MatchExactly), 0));
        }
    }
}

}  // namespace

TTageditor::TTageditor(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Registers the QImage decoder before any cover can be decoded.
    installQtImageDecoder();
    setObjectName(QString::fromLatin1(kTageditorName));
    setWindowTitle(qtText(temsg::kCaption));
    setAccessibleName(qtText(temsg::kCaption));
    // buildLayout must run before the refresh below, because refresh uses the widget pointers it
    // sets.
    buildLayout();
    marquee_.setInterval(kMarqueeMs);
    // The timer is only configured here; openWindow starts it.
    connect(&marquee_, &QTimer::timeout, this, [this] { rotateFileName(); });
    // By default, the picture type dialog is modal over this window.
    coverTypeChooser = [this](uint8_t preselected) {
        return TCoverTypeDialog::ask(preselected, this);
    };
    resize(900, 640);
    refresh();
}

TTageditor::~TTageditor() {
    if (loop_)
        loop_->quit();
}

bool TTageditor::anzeigen(const std::string& fileName, RTagEditExt* ext,
                          const std::vector<std::string>* gruppenarray) {
    // While the logic is busy, no new file is loaded; the window is only brought to the front and
    // false is returned.
    if (logic_.busy()) {
        raise();
        activateWindow();
        return false;
    }
    return logic_.anzeigen(fileName, ext, gruppenarray);
}

void TTageditor::refresh() {
    const RTageditorState& state = logic_.state();
    // The flag is true only while this method updates widgets.
    refreshing_ = true;
    setWindowTitle(qtText(state.title));
    // A new file name resets the rotation to its start.
    if (fileText_ != qtText(state.fileName)) {
        fileText_ = qtText(state.fileName);
        marqueeOffset_ = 0;
        fileLine_->setText(fileText_);
        fileLine_->setCursorPosition(0);
    }
    position_->setText(qtText(state.posinf));
    position_->setVisible(!state.posinf.empty());
    prev_->setEnabled(state.prevnext);
    next_->setEnabled(state.prevnext);
    refreshPages();
    refreshFields();
    refreshSide();
    refreshCover();
    refreshing_ = false;
}

void TTageditor::refreshPages() {
    const RTageditorState& state = logic_.state();
    const std::array<std::pair<QWidget*, bool>, 4> shown{{{richPage_, state.richShown},
                                                          {morePage_, state.richShown},
                                                          {coverPage_, state.coverShown},
                                                          {simplePage_, state.simpleShown}}};
    for (const auto& [page, visible] : shown)
        pages_->setTabVisible(pages_->indexOf(page), visible);
    richPage_->setEnabled(state.richEditable);
    coverPage_->setEnabled(state.coverShown);
    simplePage_->setEnabled(state.simpleEditable);
    for (QWidget* w : coverPage_->findChildren<QPushButton*>())
        w->setEnabled(state.coverEditable);
    // If the current tab was just hidden, the first visible tab becomes current. With no visible
    // tab, nothing changes.
    if (!pages_->isTabVisible(pages_->currentIndex())) {
        for (int i = 0; i < pages_->count(); ++i) {
            if (pages_->isTabVisible(i)) {
                pages_->setCurrentIndex(i);
                break;
            }
        }
    }
}

void TTageditor::refreshFields() {
    const RTageditorState& state = logic_.state();
    for (int f = 0; f < rf_count; ++f)
        setField(richFields_[static_cast<size_t>(f)],
                 richfield(state.rich, static_cast<TRichField>(f)));
    for (int f = 0; f < sf_count; ++f)
        setField(simpleFields_[static_cast<size_t>(f)],
                 simplefield(state.simple, static_cast<TSimpleField>(f)));
    if (synchpos_->value() != state.rich.v_synchpos)
        synchpos_->setValue(state.rich.v_synchpos);
    setLabel(richKind_, state.richKind);
    setLabel(simpleKind_, state.simpleKind);
    moreModel_->update();
}

void TTageditor::refreshSide() {
    const RTageditorState& state = logic_.state();
    for (size_t i = 0; i < stream_.size(); ++i)
        setLabel(stream_[i], state.stream[i]);
    setLabel(factType_, state.facts.type);
    setLabel(factSize_, state.facts.size);
    setLabel(factTime_, state.facts.time);
    ratingArea_->setEnabled(state.ratingEnabled);
    ratingOn_->setChecked(state.ratingOn);
    rating_->setValue(state.rating);
    rating_->setEnabled(state.ratingOn);
    // The choice list is rebuilt only when its contents change. The typed text is saved and
    // restored, because clear() would lose it.
    if (groupChoicesShown_ != state.groupChoices) {
        groupChoicesShown_ = state.groupChoices;
        const QString typed = groupChoice_->currentText();
        groupChoice_->clear();
        for (const std::string& name : state.groupChoices)
            groupChoice_->addItem(qtText(name));
        groupChoice_->setCurrentText(typed);
    }
    groupModel_->update();
    unicode_->setChecked(state.unicode);
}

void TTageditor::refreshCover() {
    const RTageditorState& state = logic_.state();
    coverModel_->update();
    // An invalid index has row -1, so a coverIndex of -1 matches an empty selection and causes no
    // change.
    if (coverList_->currentIndex().row() != state.coverIndex)
        coverList_->setCurrentIndex(coverModel_->index(state.coverIndex, 0));
    // Only a TQtGraphic can be shown; any other graphic, or none, clears the picture.
    const auto* graphic = dynamic_cast<const TQtGraphic*>(logic_.coverView());
    if (graphic != nullptr) {
        coverImage_->setPixmap(
            QPixmap::fromImage(graphic->image())
                .scaled(coverImage_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        coverImage_->clear();
    }
    coverExport_->setEnabled(state.coverEditable && logic_.coverView() != nullptr);
}

// A name wider than its line rotates by one character every tick.
void TTageditor::rotateFileName() {
    const QFontMetrics metrics(fileLine_->font());
    if (fileText_.isEmpty() ||
        metrics.horizontalAdvance(fileText_) <= fileLine_->contentsRect().width() - 8) {
        setLine(fileLine_, utf8Text(fileText_));
        return;
    }
    const QString ring = fileText_ + kMarqueeGap;
    // The ring is the name plus the gap. For a 20-character name the ring has 33 characters, and
    // the offset runs 1 to 32 and then back to 0.
    marqueeOffset_ = (marqueeOffset_ + 1) % ring.size();
    fileLine_->setText(ring.mid(marqueeOffset_) + ring.left(marqueeOffset_));
    fileLine_->setCursorPosition(0);
}

void TTageditor::showStatus(const std::string& line) {
    statusLine_->setText(qtText(line));
    statusPanel_->show();
    // Long tag writes run here: the window repaints, user input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TTageditor::hideStatus() {
    statusPanel_->hide();
}

void TTageditor::openWindow(bool wait) {
    closing_ = false;
    show();
    raise();
    activateWindow();
    marquee_.start();
    if (!wait)
        return;
    QEventLoop loop;
    loop_ = &loop;
    // A closeWindow that ran during show() set closing_; starting the loop then would never end.
    if (!closing_)
        loop.exec();
    loop_ = nullptr;
}

void TTageditor::closeWindow() {
    closing_ = true;
    marquee_.stop();
    hide();
    if (loop_)
        loop_->quit();
}

void TTageditor::closeEvent(QCloseEvent* event) {
    // The window's close button is "Abbruch".
    if (logic_.busy() && !closing_)
        logic_.abbruch();
    closing_ = true;
    marquee_.stop();
    if (loop_)
        loop_->quit();
    QWidget::closeEvent(event);
}

bool TTageditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the group combo box or its line edit adds the typed group. Return true swallows
        // the key.
        if ((watched == groupChoice_ || watched == groupChoice_->lineEdit()) &&
            (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            logic_.addGroup(utf8Text(groupChoice_->currentText()));
            return true;
        }
        if (watched == groupList_ && key == Qt::Key_Delete) {
            // Delete in the group list removes the selected row, or passes -1 when none is
            // selected.
            logic_.removeGroup(selectedGroup());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int TTageditor::selectedGroup() const {
    const QModelIndexList rows = groupList_->selectionModel()->selectedRows();
    // -1 when no row is selected.
    return rows.isEmpty() ? -1 : rows.front().row();
}

std::optional<uint8_t> TTageditor::chooseCoverType(uint8_t preselected) {
    // An empty chooser behaves like a cancelled dialog.
    return coverTypeChooser ? coverTypeChooser(preselected) : std::nullopt;
}

void TTageditor::copyToClipboard(const std::string& text) {
    QApplication::clipboard()->setText(qtText(text));
}

// The file manager's properties window over the session bus, where one answers.
bool TTageditor::showFileProperties(const std::string& fileName) {
    QString uri = QUrl::fromLocalFile(qtText(fileName)).toString(QUrl::FullyEncoded);
    uri.replace(QLatin1Char(','), QStringLiteral("%2C"));  // dbus-send splits arrays at commas
    std::string error;
    const std::optional<pid_t> child =
        spawnProgram("dbus-send",
                     {"--session", "--print-reply", "--reply-timeout=3000",
                      "--dest=org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                      "org.freedesktop.FileManager1.ShowItemProperties",
                      "array:string:" + utf8Text(uri), "string:"},
                     error);
    if (!child)
        return false;
    // A bus whose file manager does not answer keeps dbus-send for its timeout: the window
    // repaints meanwhile and takes no input.
    int status = 0;
    // Disabling the window keeps user input away while runAndWait waits for the child.
    setEnabled(false);
    runAndWait([&] {
        // Retries waitpid after a signal interruption.
        while (::waitpid(*child, &status, 0) < 0 && errno == EINTR) {
        }
    });
    setEnabled(true);
    // Reports success only when dbus-send exited normally with status 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace pk
