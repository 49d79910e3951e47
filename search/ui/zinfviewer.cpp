/*
 * A separate top-level window that shows the information box text for one result row, taken from
 * the TResultGrid it was built with: fill() sets title and text, showrow() also brings the window
 * to the front. The two placement callbacks are optional; restore runs once at construction with
 * the default size, save runs on close.
 */
#include "search/ui/zinfviewer.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

QFont fixedPitchFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // When Courier New does not resolve to a fixed-pitch face, the system's fixed font is used
    // instead.
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}

}  // namespace

Tzinfviewer::Tzinfviewer(TResultGrid& grid, RZinfviewerPlacement placement, QWidget* parent)
    : QWidget(parent, Qt::Window), grid_(grid), placement_(std::move(placement)) {
    setObjectName(QString::fromLatin1(kZinfviewerName));
    setWindowTitle(QStringLiteral("Zusatzinformationen"));
    setAccessibleName(QStringLiteral("Zusatzinformationen"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("zinfmemo"));
    text_->setAccessibleName(QStringLiteral("Zusatzinformationen"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(fixedPitchFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    // The default size stands whenever restore is empty or leaves the size alone.
    resize(kZinfviewerWidth, kZinfviewerHeight);
    if (placement_.restore)
        placement_.restore(*this, kZinfviewerWidth, kZinfviewerHeight);
}

void Tzinfviewer::fill(int32_t row) {
    const QString title = QString::fromStdString(grid_.infoboxtitle(row));
    text_->setPlainText(QString::fromStdString(grid_.infoboxtext(row)));
    setWindowTitle(title);
    // Puts the caret at the start so long text shows from its first line.
    text_->moveCursor(QTextCursor::Start);
}

void Tzinfviewer::showrow(int32_t row) {
    fill(row);
    show();
    raise();
    activateWindow();
}

void Tzinfviewer::savePlacement() const {
    if (placement_.save)
        placement_.save(*this);
}

void Tzinfviewer::closeEvent(QCloseEvent* event) {
    // The placement is saved before the base class handles the close.
    savePlacement();
    QWidget::closeEvent(event);
}

}  // namespace pk
