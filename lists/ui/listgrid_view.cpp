/*
 * Sets up a table view over a TListGridModel with whole-row, single selection and no headers, and
 * keeps three things in step with the model: a current row while rows exist, the model's record of
 * which rows are on screen, and the current cell the model asks for. A model reset or rows
 * inserted or removed run keepCurrentRow and then updateVisibleRows; scrolling, resizing and a
 * font change rerun updateVisibleRows. A left press on a row is recorded in pressRow_ and
 * pressPos_ after the base handler has moved the current index. Moves with the button held go to
 * subclass hooks. A release or double click clears the press through takePress.
 */
#include "lists/ui/listgrid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "lists/ui/listcell_delegate.h"
#include "lists/ui/listgrid_model.h"

namespace pk {

TListGridView::TListGridView(TListGridModel& model, QWidget* parent)
    : QTableView(parent), model_(model) {
    setModel(&model);
    setItemDelegate(new TListCellDelegate(model, this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Cells are never edited in place; the subclasses only show values and react to keys and
    // clicks.
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed sections: half a million rows cost no measuring.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets this one height from the list font, so applyListFont must set it again
    // whenever the font changes.
    verticalHeader()->setDefaultSectionSize(listrowheight(model.listFont()));

    // Routed through the virtual followGridCurrent so subclasses can change how the grid's
    // requested cell is applied.
    connect(&model, &TListGridModel::currentCellWanted, this,
            [this](int row, int col) { followGridCurrent(row, col); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateVisibleRows(); });
    // Row changes can leave the view without a current index and shift which rows are on screen,
    // so both steps rerun, with the current row restored first.
    auto rowsChanged = [this] {
        keepCurrentRow();
        updateVisibleRows();
    };
    connect(&model, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(&model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
}

int32_t TListGridView::currentRow() const {
    const QModelIndex current = currentIndex();
    // Gives -1 when there is no valid current index, as in an empty list.
    return current.isValid() ? current.row() : -1;
}

void TListGridView::applyListFont(const QFont& mainFont) {
    model_.setListFont(mainFont);
    verticalHeader()->setDefaultSectionSize(listrowheight(model_.listFont()));
    updateVisibleRows();
}

// The grid always has a current row while it has rows, as the list's commands expect.
void TListGridView::keepCurrentRow() {
    // Acts only when no index is current and the model has rows; the subclass picks the row, and
    // the title column is used as the column.
    if (!currentIndex().isValid() && model_.rowCount() > 0)
        setCurrentIndex(model_.index(rowToKeep(), TListGridModel::kTitleColumn));
}

void TListGridView::followGridCurrent(int row, int col) {
    // Rows outside the model, including -1, are ignored; the column is clamped, so col 9 with 4
    // shown columns becomes 3 and col -2 becomes 0.
    if (row < 0 || row >= model_.rowCount())
        return;
    setCurrentIndex(model_.index(row, std::clamp(col, 0, TListGridModel::kShownColumns - 1)));
}

void TListGridView::updateVisibleRows() {
    const int first = rowAt(0);
    const int last = rowAt(viewport()->height() - 1);
    // rowAt gives -1 where no row is drawn. If the rows end above the bottom, the last row is
    // used. An empty model reports (0, -1).
    model_.setVisibleRows(std::max(first, 0), last < 0 ? model_.rowCount() - 1 : last);
}

void TListGridView::keyPressEvent(QKeyEvent* event) {
    // A key that listKey handles never reaches the table view's own navigation.
    if (listKey(*event))
        return event->accept();
    QTableView::keyPressEvent(event);
}

void TListGridView::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first, so currentRow() below already names the pressed row.
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    pressPos_ = event->position().toPoint();
    // A press outside any cell stores -1, so later moves go to the table view unchanged.
    pressRow_ = indexAt(pressPos_).isValid() ? currentRow() : -1;
    // Called for every left press, on a row or not.
    leftPressed(*event);
}

void TListGridView::mouseMoveEvent(QMouseEvent* event) {
    // Without a held row press, or once the left button is up, the table view handles the move;
    // otherwise its handler is skipped entirely.
    if (pressRow_ < 0 || !(event->buttons() & Qt::LeftButton))
        return QTableView::mouseMoveEvent(event);
    pressedMove(event->position().toPoint());
}

void TListGridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // pressEnded runs only if a row press was still held, not one already taken by a drag through
    // takePress.
    if (takePress() >= 0)
        pressEnded();
    leftReleased();
}

void TListGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click drops any pending press and always calls pressEnded before the base handling.
    takePress();
    pressEnded();
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        leftDoubleClicked();
}

int32_t TListGridView::takePress() {
    // Returns the stored row and resets it to -1, so a second call returns -1.
    return std::exchange(pressRow_, -1);
}

void TListGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // Column widths are set before the visible rows are reported, because the viewport height may
    // have changed.
    applyColumnLayout();
    updateVisibleRows();
}

}  // namespace pk
