/*
 * Adapts the user playlist to a Qt table model by handing the playlist's string grid and cursor to
 * the list grid model and attaching itself as that grid's display. The destructor detaches again
 * and gives the current row back to the list. Qt row moves and mouse drags both end in the
 * playlist's own neighbour exchanges, so this model only turns Qt's move request into a chain of
 * such swaps.
 */
#include "playlists/ui/userplaylist_model.h"

#include "playlists/userplaylist_unit.h"

namespace pk {

TUserPlaylistModel::TUserPlaylistModel(TUserPlaylist& list, QObject* parent)
    : TListGridModel(list.grid(), list.cursor(), parent), list_(list) {
    attach();
}

TUserPlaylistModel::~TUserPlaylistModel() {
    // Detaches only while the grid still points at this model, so a newer display attached later
    // is left in place.
    if (list_.grid().drawgrid() == this) {
        const int32_t row = currentRow();
        detach();
        list_.setcursor(row);  // the list keeps its cursor without a display
    }
}

QVariant TUserPlaylistModel::rowData(const QModelIndex& index, int role, bool highlighted) const {
    if (index.column() != kUpColDisplay)
        return {};
    if (role == Qt::ToolTipRole)
        return QString::fromStdString(list_.path(index.row()));
    if (role == Qt::AccessibleDescriptionRole && highlighted)
        return QStringLiteral("gespielt");
    return {};
}

void TUserPlaylistModel::walkEntry(int from, int to) {
    const int step = to > from ? 1 : -1;
    // Example: from 2 to 5 swaps (2,3), (3,4), (4,5); from 5 to 2 swaps (5,4), (4,3), (3,2); equal
    // ends swap nothing.
    for (int r = from; r != to; r += step)
        list_.swaprows(r, r + step);
}

bool TUserPlaylistModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                  const QModelIndex& destinationParent, int destinationChild) {
    const int rows = rowCount();
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0 ||
        sourceRow >= rows || destinationChild < 0 || destinationChild > rows)
        return false;
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow, QModelIndex(), destinationChild))
        return false;
    // Qt counts destinationChild as a slot before the move, so a downward move lands one row
    // earlier: row 1 with destinationChild 4 ends at row 3, row 4 with destinationChild 1 ends at
    // row 1.
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    // The hold brackets the whole walk and is released before endMoveRows.
    holdRepaints(true);
    walkEntry(sourceRow, to);
    holdRepaints(false);
    endMoveRows();
    return true;
}

void TUserPlaylistModel::dragStart(int row) {
    list_.dragstart(row);
}

void TUserPlaylistModel::dragOver(int row) {
    list_.dragover(row);  // exchanges the rows; their repaints arrive through the grid
}

void TUserPlaylistModel::dragEnd() {
    list_.dragend();
}

// Cells are rewritten without their own repaint when the list is emptied: the whole grid
// repaints with every count change.
void TUserPlaylistModel::setDisplayCounts(int32_t rows, int32_t cols) {
    TListGridModel::setDisplayCounts(rows, cols);
    // When the rows shrink below the current row, the cursor is pulled back to the last row; with
    // zero rows this notes row -1.
    if (currentRow() >= rowCount())
        noteCurrentCell(rowCount() - 1, currentCol());
    repaintAll();
}

}  // namespace pk
