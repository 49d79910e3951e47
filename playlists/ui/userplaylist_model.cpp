#include "playlists/ui/userplaylist_model.h"

#include <QGuiApplication>
#include <QPalette>

#include "playlists/userplaylist_unit.h"
#include "settings/konfig.h"

namespace pk {

namespace {

constexpr std::string_view kSubSeparator = ", ";

QFont boldToggled(QFont font) {
    font.setBold(!font.bold());
    return font;
}

}  // namespace

TUserPlaylistModel::TUserPlaylistModel(TUserPlaylist& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {
    QColor h = QGuiApplication::palette().color(QPalette::Highlight);
    h.setAlpha(80);
    highlight_ = h;
    currentRow_ = list_.cursor();
    list_.grid().setautorepaint(true);
    list_.grid().setdrawgrid(this);
}

TUserPlaylistModel::~TUserPlaylistModel() {
    if (list_.grid().drawgrid() == this) {
        const int32_t row = currentRow_;
        list_.grid().setdrawgrid(nullptr);
        list_.setcursor(row);  // the list keeps its cursor without a display
    }
}

int TUserPlaylistModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TUserPlaylistModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kShownColumns;
}

QVariant TUserPlaylistModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || row >= rows_ || row >= list_.rowcount())
        return {};
    const bool highlighted = row == list_.highlight();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QString::fromStdString(list_.grid().displaytext(index.column(), row));
        case Qt::ToolTipRole:
            return index.column() == kUpColDisplay ? QString::fromStdString(list_.path(row))
                                                   : QVariant();
        case Qt::AccessibleDescriptionRole:
            return highlighted && index.column() == kUpColDisplay
                       ? QVariant(QStringLiteral("gespielt"))
                       : QVariant();
        case Qt::FontRole:
            return highlighted ? boldToggled(font_) : font_;
        case Qt::BackgroundRole:
            return highlighted ? QVariant(highlight_) : QVariant();
        default:
            return {};
    }
}

QVariant TUserPlaylistModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == kUpColDisplay)
        return QStringLiteral("Titel");
    return section == kUpColInfo ? QVariant(QStringLiteral("Zusatzinfo")) : QVariant();
}

Qt::ItemFlags TUserPlaylistModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TUserPlaylistModel::walkEntry(int from, int to) {
    const int step = to > from ? 1 : -1;
    for (int r = from; r != to; r += step)
        list_.swaprows(r, r + step);
}

bool TUserPlaylistModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                  const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0 ||
        sourceRow >= rows_ || destinationChild < 0 || destinationChild > rows_)
        return false;
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow, QModelIndex(), destinationChild))
        return false;
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    moving_ = true;
    walkEntry(sourceRow, to);
    moving_ = false;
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

void TUserPlaylistModel::applySettings(const RKonfig& cfg) {
    TdynGrid& grid = list_.grid();
    grid.setautorepaint(true);
    grid.setcolumnsubseparator(std::string(kSubSeparator));
    grid.setcolumnsubmode(cfg.AlsEigeneSpalte == 2);
    fett_ = cfg.listefettdrucken;
    gross_ = cfg.listegrossdrucken;
    repaintAll();
}

void TUserPlaylistModel::setListFont(const QFont& base) {
    QFont font = base;
    font.setBold(fett_);
    if (gross_ && font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() + 1);
    } else if (gross_ && font.pixelSize() > 0) {
        font.setPixelSize(font.pixelSize() + 1);
    }
    font_ = font;
    repaintAll();
}

void TUserPlaylistModel::noteCurrentCell(int row, int col) {
    currentRow_ = row;
    currentCol_ = col;
}

void TUserPlaylistModel::repaintAll() {
    if (rows_ > 0 && !moving_)
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, kShownColumns - 1));
}

// Cells are rewritten without their own repaint when the list is emptied: the whole grid
// repaints with every count change.
void TUserPlaylistModel::setDisplayCounts(int32_t rows, int32_t cols) {
    cols_ = cols;
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (currentRow_ >= rows_)
        currentRow_ = rows_ - 1;
    repaintAll();
}

bool TUserPlaylistModel::isRowVisible(int32_t /*row*/) const {
    return true;  // a repaint of a hidden row is a cheap signal
}

void TUserPlaylistModel::repaintRow(int32_t row) {
    if (moving_)
        return;
    if (row < 0)
        return repaintAll();
    if (row < rows_)
        Q_EMIT dataChanged(index(row, 0), index(row, kShownColumns - 1));
}

void TUserPlaylistModel::setCurrentCell(int32_t col, int32_t row) {
    noteCurrentCell(row, col);
    Q_EMIT currentCellWanted(row, col);
}

}  // namespace pk
