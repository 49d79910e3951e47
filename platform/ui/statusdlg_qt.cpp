#include "platform/ui/statusdlg_qt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt_text.h"

namespace pk {

namespace {

constexpr std::string_view kCaption = "Status";
constexpr std::string_view kLogName = "Protokoll";
constexpr std::string_view kProgressName = "Fortschritt";

}  // namespace

TStatusdlgQt::TStatusdlgQt(QWidget* owner)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), owner_(owner) {
    setObjectName(QStringLiteral("TStatusdlg"));
    setWindowTitle(qtText(kCaption));
    auto* layout = new QVBoxLayout(this);
    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QStringLiteral("log"));
    log_->setAccessibleName(qtText(kLogName));
    log_->setReadOnly(true);
    layout->addWidget(log_, 1);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(qtText(kProgressName));
    layout->addWidget(progress_);
    resize(480, 320);
    model_.onchange = [this] { refresh(); };
    model_.onprocessmessages = [] { QCoreApplication::processEvents(); };
    refresh();
}

TStatusdlgQt::~TStatusdlgQt() {
    model_.onchange = nullptr;
    model_.onprocessmessages = nullptr;
}

void TStatusdlgQt::refresh() {
    refreshLog();
    progress_->setVisible(model_.barvisible());
    int max = std::max(model_.max(), 1);  // a range of 0 to 0 would show a busy bar
    progress_->setRange(0, max);
    progress_->setValue(std::clamp(model_.position(), 0, max));
    if (model_.visible() && !isVisible())
        showOverOwner();
    else if (!model_.visible() && isVisible())
        hide();
}

// Appending keeps long runs cheap; the model only ever appends, empties (clear) or starts
// over after its size limit, and the first and last shown line tell those apart.
void TStatusdlgQt::refreshLog() {
    const auto& lines = model_.lines();
    bool appended = shownLines_ > 0 && lines.size() >= shownLines_ &&
                    lines.front() == shownFirst_ && lines[shownLines_ - 1] == shownLast_;
    if (!appended) {
        log_->clear();
        shownLines_ = 0;
    }
    if (lines.size() == shownLines_)
        return;
    // Every line but the first starts a block of its own, an empty one included.
    QTextCursor cursor(log_->document());
    cursor.movePosition(QTextCursor::End);
    for (size_t i = shownLines_; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(qtLines(lines[i]));
    }
    shownLines_ = lines.size();
    shownFirst_ = lines.front();
    shownLast_ = lines.back();
    log_->moveCursor(QTextCursor::End);
    log_->ensureCursorVisible();
}

void TStatusdlgQt::showOverOwner() {
    if (owner_ && owner_->isVisible()) {
        QRect area = owner_->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void TStatusdlgQt::closeEvent(QCloseEvent* event) {
    if (model_.visible())
        model_.close();
    event->accept();
}

}  // namespace pk
