/*
 * Turns the result grid's key presses and releases, mouse presses, double clicks and context menu
 * requests into signals, while the marking of rows goes through the grid's selection logic.
 * `listKey` maps a key through `keycode` and `resultgridcommand`, taking the double-click setting
 * and whether the current row is blank into account, and `emitCommand` emits one signal per
 * command. `selection_` receives arrow key releases and left presses with their modifiers;
 * `marksChanged` follows when Shift or Ctrl was held. A press followed by a move past the drag
 * distance hands the pressed row to `fileDragData` and starts a file drag.
 */
#include "search/ui/resultgrid_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "platform/actiontrace.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/resultgrid_model.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Any key but these four becomes `other`; its typed text still reaches `resultgridcommand` through
// `RResultKey::text`.
ResultKey keycode(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ResultKey::enter;
        case Qt::Key_Delete:
            return ResultKey::del;
        case Qt::Key_Up:
            return ResultKey::up;
        case Qt::Key_Down:
            return ResultKey::down;
        default:
            return ResultKey::other;
    }
}

}  // namespace

TResultGridView::TResultGridView(TResultGridModel& model, QWidget* parent)
    : TListGridView(model, parent), model_(model), selection_(model.resultgrid()) {
    setObjectName(
        QString::fromUtf8(kResultGridName.data(), static_cast<qsizetype>(kResultGridName.size())));
    setAccessibleName(QStringLiteral("Suchergebnis"));
    keepCurrentRow();
}

TResultGridView::~TResultGridView() = default;

void TResultGridView::applyColumnLayout() {
    const RKonfig& cfg = konfig();
    const RSpaltenbreiten widths =
        spaltenbreiten(viewport()->width(), cfg.AlsEigeneSpalte, cfg.Spaltenposition);
    // Neither column drops below one pixel, even in a very narrow viewport.
    setColumnWidth(kRgColText, std::max(widths.titel, 1));
    setColumnWidth(kRgColInfo, std::max(widths.info, 1));
}

void TResultGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // An invalid current index is passed on as row -1, column 0.
    model_.noteCurrentCell(current.isValid() ? current.row() : -1,
                           current.isValid() ? current.column() : 0);
    // Moving between the columns of one row emits nothing; only a row change does.
    if (current.row() != previous.row())
        Q_EMIT currentRowChanged(current.isValid() ? current.row() : -1);
}

// One row is always selected: Ctrl+click marks instead of deselecting.
QItemSelectionModel::SelectionFlags TResultGridView::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
    // Wherever Qt would deselect, for example on a Ctrl+click on the selected row, the row is
    // selected again instead; the mark itself comes from `leftPressed`.
    if (flags & QItemSelectionModel::Deselect)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

void TResultGridView::emitCommand(const RResultCommand& command) {
    switch (command.command) {
        case ResultCommand::none:
            return;
        case ResultCommand::play:
            return Q_EMIT playRequested();
        case ResultCommand::appendPlaylist:
            return Q_EMIT appendPlaylistRequested();
        case ResultCommand::toggleMark:
            return Q_EMIT markToggleRequested();
        case ResultCommand::appendPlayer1:
            return Q_EMIT appendPlayer1Requested();
        case ResultCommand::appendPlayer2:
            return Q_EMIT appendPlayer2Requested();
        case ResultCommand::prelisten:
            return Q_EMIT prelistenRequested();
        case ResultCommand::deleteFile:
            return Q_EMIT deleteFileRequested();
        case ResultCommand::searchChar:
            // Carries the typed character on to the search input.
            return Q_EMIT searchTextTyped(QString::fromStdString(command.text));
        case ResultCommand::focusSearch:
            return Q_EMIT searchFocusWanted();
    }
}

bool TResultGridView::listKey(QKeyEvent& event) {
    RResultKey key;
    key.code = keycode(event.key());
    key.text = event.text().toStdString();
    key.shift = event.modifiers() & Qt::ShiftModifier;
    key.ctrl = event.modifiers() & Qt::ControlModifier;
    // The current row's blankness goes in as a parameter, so keys can behave differently on an
    // empty grid.
    const RResultCommand command =
        resultgridcommand(key, konfig().DOPPELKLICKMP3STARTEN, model_.isblank(currentRow()));
    // An unmapped key returns false, so the grid does not take it.
    if (command.command == ResultCommand::none)
        return false;
    emitCommand(command);
    return true;
}

void TResultGridView::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    const ResultKey code = keycode(event->key());
    // Auto-repeated releases are skipped, and only Up and Down update the selection. The base
    // class runs first, so `currentRow` is already the row the arrow moved to.
    if (event->isAutoRepeat() || (code != ResultKey::up && code != ResultKey::down))
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    selection_.arrowrelease(currentRow(), shift);
    if (shift)
        Q_EMIT marksChanged();
}

void TResultGridView::leftPressed(const QMouseEvent& event) {
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    // The selection logic decides from Shift and Ctrl whether the press marks rows or only moves
    // the anchor.
    selection_.mousepress(currentRow(), shift, ctrl);
    if (shift || ctrl)
        Q_EMIT marksChanged();
}

// A left press on a row followed by a move past the drag distance drags the row's file; the
// click and the double click stay with the grid.
void TResultGridView::pressedMove(const QPoint& pos) {
    // The distance is the sum of both axes: a move of (3, 4) counts as 7.
    if ((pos - pressPos()).manhattanLength() >= QApplication::startDragDistance())
        startFileDrag();
}

void TResultGridView::leftReleased() {
    Q_EMIT gridClicked(currentRow());
}

void TResultGridView::leftDoubleClicked() {
    // The setting decides what a double click does; no text goes with it.
    emitCommand({doubleclickcommand(konfig().DOPPELKLICKMP3STARTEN), {}});
}

void TResultGridView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    const QModelIndex current = currentIndex();
    // A menu opened from the keyboard appears at the bottom left of the current cell, mapped to
    // screen coordinates; a mouse menu appears where the click was.
    if (event->reason() == QContextMenuEvent::Keyboard && current.isValid()) {
        return Q_EMIT contextMenuWanted(viewport()->mapToGlobal(visualRect(current).bottomLeft()));
    }
    Q_EMIT contextMenuWanted(event->globalPos());
}

std::unique_ptr<QMimeData> TResultGridView::fileDragData(int32_t row) const {
    // Blank rows and a view without a `dragFile_` callback offer nothing to drag.
    if (model_.isblank(row) || !dragFile_)
        return nullptr;
    const QString path = QString::fromStdString(dragFile_(row));
    // An empty path or a path that is not an existing regular file gives no drag.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

void TResultGridView::startFileDrag() {
    // `takePress` supplies the row the left press was on.
    std::unique_ptr<QMimeData> data = fileDragData(takePress());
    if (!data)
        return;
    trace("Datei Drag&Drop start");
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data, so the pointer is released to it.
    drag->setMimeData(data.release());
    // Offers copy and link, with copy as the default; `exec` returns only when the drag ends.
    drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
    setState(NoState);  // the drag took the release
}

}  // namespace pk
