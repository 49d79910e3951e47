#include "search/ui/resultgrid_model.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QThread>

#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"

namespace pk {

namespace {

constexpr std::string_view kSubSeparator = ", ";

QFont boldToggled(QFont font) {
    font.setBold(!font.bold());
    return font;
}

}  // namespace

int resultrowheight(const QFont& font) {
    const int x = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("X")).height();
    return static_cast<int>(x * 1.2);
}

TResultGridModel::TResultGridModel(TResultGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    QColor h = QGuiApplication::palette().color(QPalette::Highlight);
    h.setAlpha(80);
    highlight_ = h;
    grid_.grid().setautorepaint(true);
    grid_.grid().setdrawgrid(this);
}

TResultGridModel::~TResultGridModel() {
    if (grid_.grid().drawgrid() == this)
        grid_.grid().setdrawgrid(nullptr);
}

bool TResultGridModel::onOwnThread() const {
    return QThread::currentThread() == thread();
}

int TResultGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.load();
}

int TResultGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kShownColumns;
}

bool TResultGridModel::isblank(int row) const {
    return suspended() || row >= rows_.load() || grid_.isblank(row);
}

QString TResultGridModel::cellText(int row, int col) const {
    return QString::fromStdString(grid_.grid().displaytext(col, row));
}

QVariant TResultGridModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || suspended() || row >= rows_.load() || row >= grid_.rowcount())
        return {};
    const bool highlighted = row == grid_.grid().highlightrow();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return cellText(row, index.column());
        case Qt::AccessibleDescriptionRole:
            return index.column() == kRgColText && grid_.ismarked(row)
                       ? QVariant(QStringLiteral("markiert"))
                       : QVariant();
        case Qt::FontRole:
            return highlighted ? boldToggled(font_) : font_;
        case Qt::BackgroundRole:
            return highlighted ? QVariant(highlight_) : QVariant();
        default:
            return {};
    }
}

QVariant TResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == kRgColText)
        return QStringLiteral("Titel");
    return section == kRgColInfo ? QVariant(QStringLiteral("Zusatzinfo")) : QVariant();
}

Qt::ItemFlags TResultGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TResultGridModel::applySettings(const RKonfig& cfg) {
    TdynGrid& grid = grid_.grid();
    grid.setautorepaint(true);
    grid.setcolumnsubseparator(std::string(kSubSeparator));
    grid.setcolumnsubmode(cfg.AlsEigeneSpalte == 2);
    setsubspaltenbreiten(grid, cfg.zinfbreiten, cfg.zinfauswahl);
    fett_ = cfg.listefettdrucken;
    gross_ = cfg.listegrossdrucken;
    repaintAll();
}

QFont listfont(const QFont& base, bool fett, bool gross) {
    QFont font = base;
    font.setBold(fett);
    if (gross && font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() + 1);
    } else if (gross && font.pixelSize() > 0) {
        font.setPixelSize(font.pixelSize() + 1);
    }
    return font;
}

void TResultGridModel::setListFont(const QFont& base) {
    font_ = listfont(base, fett_, gross_);
    repaintAll();
}

bool TResultGridModel::subcolumnmode() const {
    return grid_.grid().columnsubmode();
}

std::vector<RSubCell> TResultGridModel::subcells(const QModelIndex& index) const {
    const int row = index.row();
    if (!index.isValid() || suspended() || row >= rows_.load())
        return {};
    return grid_.grid().subcells(index.column(), row);
}

void TResultGridModel::suspend() {
    if (suspended())
        return;
    beginResetModel();
    suspended_.store(true);
    rows_.store(0);
    endResetModel();
}

void TResultGridModel::resume() {
    if (!suspended())
        return;
    beginResetModel();
    suspended_.store(false);
    rows_.store(grid_.rowcount());
    cols_.store(std::max(grid_.grid().colcount() - grid_.grid().invisiblecols(), 0));
    endResetModel();
}

void TResultGridModel::setVisibleRows(int first, int last) {
    firstVisible_.store(first);
    lastVisible_.store(last);
}

void TResultGridModel::noteCurrentCell(int row, int col) {
    currentRow_.store(row);
    currentCol_.store(col);
}

// Changes made on another thread reach the views in one step on the model's thread.
void TResultGridModel::queueSync() {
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

void TResultGridModel::syncWithGrid() {
    if (suspended())
        return;
    applyRowCount(grid_.rowcount());
    repaintAll();
}

void TResultGridModel::applyRowCount(int32_t rows) {
    const int32_t shown = rows_.load();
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

void TResultGridModel::setDisplayCounts(int32_t rows, int32_t cols) {
    cols_.store(cols);
    if (suspended())
        return;
    if (!onOwnThread())
        return queueSync();
    applyRowCount(rows);
}

bool TResultGridModel::isRowVisible(int32_t row) const {
    return !suspended() && row >= firstVisible_.load() && row <= lastVisible_.load();
}

void TResultGridModel::repaintAll() {
    const int rows = rows_.load();
    if (rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, kShownColumns - 1));
}

void TResultGridModel::repaintRow(int32_t row) {
    if (suspended())
        return;
    if (!onOwnThread())
        return queueSync();
    if (row < 0)
        return repaintAll();
    if (row < rows_.load())
        Q_EMIT dataChanged(index(row, 0), index(row, kShownColumns - 1));
}

void TResultGridModel::setCurrentCell(int32_t col, int32_t row) {
    noteCurrentCell(row, col);
    Q_EMIT currentCellWanted(row, col);
}

}  // namespace pk
