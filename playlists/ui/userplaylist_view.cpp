/*
 * Turns input on the playlist grid into model calls and window signals. Return, Enter, minus,
 * Delete and double click emit signals. Ctrl+Up, Ctrl+Down and a held left button reorder rows
 * through the model's drag start, over and end sequence. Drags carrying local file URLs are
 * accepted only while dropsAccepted_ is set. Each new current cell is written back to the model,
 * and the model's current row is followed back into view.
 */
#include "playlists/ui/userplaylist_view.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "playlists/ui/userplaylist_model.h"
#include "playlists/userplaylist_unit.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Keeps only URLs naming local files; missing mime data, or data without URLs, gives an empty
// list, and an empty list makes drags and drops be refused.
QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.push_back(url.toLocalFile());
    }
    return files;
}

}  // namespace

TUserPlaylistView::TUserPlaylistView(TUserPlaylistModel& model, QWidget* parent)
    : TListGridView(model, parent), model_(model) {
    setObjectName(QStringLiteral("Grid_Playliste"));
    setAccessibleName(QStringLiteral("Titelliste"));
    setAcceptDrops(true);
    // Drops arrive on the viewport, so it has to accept them as well as the view itself.
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { Q_EMIT playRequested(); });
    // Starts on the row the model already holds as current.
    followGridCurrent(model.currentRow(), 0);
}

void TUserPlaylistView::applyColumnLayout() {
    const RUpColumnWidths widths = upcolumnwidths(viewport()->width(), konfig().Spaltenposition);
    // Each width is at least one pixel, even when the computed layout gives zero or less for a
    // very narrow viewport.
    setColumnWidth(kUpColDisplay, std::max(widths.display, 1));
    setColumnWidth(kUpColInfo, std::max(widths.info, 1));
}

void TUserPlaylistView::cursorIntoView() {
    const int first = rowAt(0);
    // rowAt(0) is -1 on an empty list, so there is nothing to bring into view.
    if (first < 0)
        return;
    // When the rows end above the viewport's bottom edge, rowAt gives -1 and the model's last row
    // is taken.
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = model_.rowCount() - 1;
    const int row = currentRow();
    // Example: with rows 10 to 20 visible, current row 3 becomes 10 and current row 25 becomes 20;
    // a row already inside stays.
    if (row < first || row > last)
        setCurrentIndex(model_.index(std::clamp(row, first, last), kUpColDisplay));
}

int TUserPlaylistView::rowToKeep() const {
    return std::clamp(model_.currentRow(), 0, model_.rowCount() - 1);
}

void TUserPlaylistView::followGridCurrent(int row, int col) {
    // Rows outside the model are dropped instead of being passed to the base class.
    if (row < 0 || row >= model_.rowCount())
        return;
    TListGridView::followGridCurrent(row, col);
    scrollTo(currentIndex());
}

void TUserPlaylistView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        model_.noteCurrentCell(current.row(), current.column());
}

bool TUserPlaylistView::listKey(QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Q_EMIT playRequested();
            return true;
        case Qt::Key_Minus:
            Q_EMIT prelistenRequested();
            return true;
        case Qt::Key_Delete:
            Q_EMIT removeRequested();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Without Ctrl the key is left unhandled here.
            if (!(event.modifiers() & Qt::ControlModifier))
                return false;
            moveCurrent(event.key() == Qt::Key_Up ? -1 : 1);
            return true;
        default:
            return false;
    }
}

// Ctrl+Up and Ctrl+Down carry the entry one place, as a drag by the mouse does.
void TUserPlaylistView::moveCurrent(int step) {
    const int row = currentRow();
    const int target = row + step;
    // Ctrl+Up on the first row or Ctrl+Down on the last does nothing.
    if (target < 0 || target >= model_.rowCount())
        return;
    // The same start, over and end sequence as a mouse drag, so both ways of moving leave the list
    // in the same state.
    model_.dragStart(row);
    model_.dragOver(target);
    model_.dragEnd();
    setCurrentIndex(model_.index(target, kUpColDisplay));
}

// A left press remembers the row; while the button stays down each row the pointer reaches
// changes places with the dragged entry.
void TUserPlaylistView::leftPressed(const QMouseEvent& event) {
    const QModelIndex at = indexAt(event.position().toPoint());
    if (at.isValid())
        model_.dragStart(at.row());
}

void TUserPlaylistView::pressedMove(const QPoint& pos) {
    const QModelIndex at = indexAt(pos);
    // Positions outside any row, and the row the entry already stands on, cause no swap, so moving
    // within one row exchanges nothing.
    if (!at.isValid() || at.row() == currentRow())
        return;
    model_.dragOver(at.row());
    // The current index moves with the entry, which keeps the check above comparing against the
    // dragged entry.
    setCurrentIndex(model_.index(at.row(), kUpColDisplay));
}

void TUserPlaylistView::pressEnded() {
    model_.dragEnd();
}

void TUserPlaylistView::contextMenuEvent(QContextMenuEvent* event) {
    Q_EMIT contextMenuWanted(event->globalPos());
}

void TUserPlaylistView::dragEnterEvent(QDragEnterEvent* event) {
    answerDrag(*event);
}

void TUserPlaylistView::dragMoveEvent(QDragMoveEvent* event) {
    answerDrag(*event);
}

void TUserPlaylistView::answerDrag(QDropEvent& event) const {
    // Enter and move events both use this, so the answer is decided again at each pointer move.
    if (dropsAccepted_ && !localFiles(event.mimeData()).isEmpty())
        event.acceptProposedAction();
    else
        event.ignore();
}

void TUserPlaylistView::dropEvent(QDropEvent* event) {
    const QStringList files = localFiles(event->mimeData());
    // Refused drops are ignored and emit no signal.
    if (!dropsAccepted_ || files.isEmpty())
        return event->ignore();
    event->acceptProposedAction();
    Q_EMIT filesDropped(files);
}

}  // namespace pk
