/*
 * Implements the list model over a string grid. The grid calls the TdynGridDisplay methods,
 * possibly from another thread. Calls off the model's thread collapse into one queued
 * syncWithGrid, while calls on its thread become insert, remove and dataChanged signals at once.
 * rows_ holds the row count announced to views, and together with suspended_ it limits what data()
 * reads. suspend and resume wrap a fill from elsewhere in model resets.
 */
#include "lists/ui/listgrid_model.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QThread>
#include <algorithm>

#include "settings/konfig.h"

namespace pk {

namespace {

constexpr std::string_view kSubSeparator = ", ";

// The highlighted row flips boldness, so it stands out in both bold and plain list fonts.
QFont boldToggled(QFont font) {
    font.setBold(!font.bold());
    return font;
}

}  // namespace

int listrowheight(const QFont& font) {
    const int x = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("X")).height();
    // For example, an "X" 16 pixels high gives 19, since 19.2 is truncated.
    return static_cast<int>(x * 1.2);
}

QFont listfont(const QFont& base, bool fett, bool gross) {
    QFont font = base;
    font.setBold(fett);
    // Point-sized fonts grow by one point and pixel-sized fonts by one pixel. A font with neither
    // size set stays as it is.
    if (gross && font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() + 1);
    } else if (gross && font.pixelSize() > 0) {
        font.setPixelSize(font.pixelSize() + 1);
    }
    return font;
}

TListGridModel::TListGridModel(TdynGrid& grid, int32_t currentRow, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), currentRow_(currentRow) {
    QColor h = QGuiApplication::palette().color(QPalette::Highlight);
    // The highlight is the application palette's highlight colour with alpha 80, so the row's text
    // still shows through it.
    h.setAlpha(80);
    highlight_ = h;
}

TListGridModel::~TListGridModel() {
    detach();
}

void TListGridModel::attach() {
    grid_.setautorepaint(true);
    grid_.setdrawgrid(this);
}

void TListGridModel::detach() {
    // The display is cleared only while the grid still points at this model, so a model attached
    // later is left alone.
    if (grid_.drawgrid() == this)
        grid_.setdrawgrid(nullptr);
}

bool TListGridModel::onOwnThread() const {
    return QThread::currentThread() == thread();
}

int TListGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.load();
}

int TListGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kShownColumns;
}

bool TListGridModel::readable(int row) const {
    // A row must lie below both the announced count and the grid's own count, because the grid may
    // shrink before the queued sync removes the rows.
    return !suspended() && row < rows_.load() && row < grid_.rowcount();
}

QVariant TListGridModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || !readable(row))
        return {};
    const bool highlighted = row == grid_.highlightrow();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QString::fromStdString(grid_.displaytext(index.column(), row));
        case Qt::FontRole:
            return highlighted ? boldToggled(font_) : font_;
        case Qt::BackgroundRole:
            return highlighted ? QVariant(highlight_) : QVariant();
        default:
            return rowData(index, role, highlighted);
    }
}

QVariant TListGridModel::rowData(const QModelIndex& /*index*/, int /*role*/,
                                 bool /*highlighted*/) const {
    return {};
}

QVariant TListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == kTitleColumn)
        return QStringLiteral("Titel");
    return section == kInfoColumn ? QVariant(QStringLiteral("Zusatzinfo")) : QVariant();
}

Qt::ItemFlags TListGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TListGridModel::applySettings(const RKonfig& cfg) {
    grid_.setautorepaint(true);
    grid_.setcolumnsubseparator(std::string(kSubSeparator));
    grid_.setcolumnsubmode(cfg.AlsEigeneSpalte == 2);
    fett_ = cfg.listefettdrucken;
    gross_ = cfg.listegrossdrucken;
    repaintAll();
}

void TListGridModel::setListFont(const QFont& base) {
    font_ = listfont(base, fett_, gross_);
    repaintAll();
}

bool TListGridModel::subcolumnmode() const {
    return grid_.columnsubmode();
}

std::vector<RSubCell> TListGridModel::subcells(const QModelIndex& index) const {
    // Only rows_ is checked here, not the grid's count. grid_.subcells returns nothing for rows
    // outside the grid.
    if (!index.isValid() || suspended() || index.row() >= rows_.load())
        return {};
    return grid_.subcells(index.column(), index.row());
}

void TListGridModel::suspend() {
    if (suspended())
        return;
    beginResetModel();
    suspended_.store(true);
    // Storing 0 rows inside the reset makes views see an empty model without reading the grid.
    rows_.store(0);
    endResetModel();
}

void TListGridModel::resume() {
    if (!suspended())
        return;
    beginResetModel();
    suspended_.store(false);
    // Both counts are re-read from the grid, since setDisplayCounts ignored row counts while
    // suspended.
    rows_.store(grid_.rowcount());
    cols_.store(std::max(grid_.colcount() - grid_.invisiblecols(), 0));
    endResetModel();
}

void TListGridModel::setVisibleRows(int first, int last) {
    firstVisible_.store(first);
    lastVisible_.store(last);
}

void TListGridModel::noteCurrentCell(int row, int col) {
    currentRow_.store(row);
    currentCol_.store(col);
}

// Changes made on another thread reach the views in one step on the model's thread.
void TListGridModel::queueSync() {
    // exchange lets only the first of many calls post the lambda. The flag is cleared before
    // syncing, so a change made during the sync queues another one.
    if (syncQueued_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            syncQueued_.store(false);
            syncWithGrid();
        },
        Qt::QueuedConnection);
}

void TListGridModel::syncWithGrid() {
    if (suspended())
        return;
    applyRowCount(grid_.rowcount());
    repaintAll();
}

void TListGridModel::applyRowCount(int32_t rows) {
    const int32_t shown = rows_.load();
    // Only the difference is announced. For example, growing from 3 to 5 rows inserts rows 3 and
    // 4, and shrinking from 3 to 1 removes rows 1 and 2.
    if (rows > shown) {
        beginInsertRows(QModelIndex(), shown, rows - 1);
        rows_.store(rows);
        endInsertRows();
    } else if (rows < shown) {
        beginRemoveRows(QModelIndex(), rows, shown - 1);
        rows_.store(rows);
        endRemoveRows();
    }
}

void TListGridModel::setDisplayCounts(int32_t rows, int32_t cols) {
    // cols_ is stored even while suspended. Off the model's thread the rows argument is dropped,
    // and the queued sync reads grid_.rowcount() instead.
    cols_.store(cols);
    if (suspended())
        return;
    if (!onOwnThread())
        return queueSync();
    applyRowCount(rows);
}

bool TListGridModel::isRowVisible(int32_t row) const {
    return !suspended() && row >= firstVisible_.load() && row <= lastVisible_.load();
}

void TListGridModel::repaintAll() {
    const int rows = rows_.load();
    // Emits one dataChanged over all announced rows and both shown columns. Nothing is emitted
    // when there are no rows or repaints are held.
    if (rows > 0 && !repaintsHeld_)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, kShownColumns - 1));
}

void TListGridModel::repaintRow(int32_t row) {
    // Held repaints are dropped, not deferred. Calls off the model's thread turn into a full
    // queued sync.
    if (suspended() || repaintsHeld_)
        return;
    if (!onOwnThread())
        return queueSync();
    if (row < 0)
        return repaintAll();
    if (row < rows_.load())
        Q_EMIT dataChanged(index(row, 0), index(row, kShownColumns - 1));
}

void TListGridModel::setCurrentCell(int32_t col, int32_t row) {
    // The cell is stored first, so currentRow() and currentCol() report it before any view reacts
    // to the signal.
    noteCurrentCell(row, col);
    Q_EMIT currentCellWanted(row, col);
}

}  // namespace pk
