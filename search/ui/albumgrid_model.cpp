/*
 * Serves the album grid to Qt views as a read-only table. The row count is read from the grid only
 * in reload, so views see a refilled or emptied grid only after reload runs.
 */
#include "search/ui/albumgrid_model.h"

#include "lists/dyngrid_unit.h"

namespace pk {

namespace {
constexpr int kShownColumns = 2;
}

TAlbumGridModel::TAlbumGridModel(TdynGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    reload();
}

int TAlbumGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TAlbumGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kShownColumns;
}

QVariant TAlbumGridModel::data(const QModelIndex& index, int role) const {
    // The row check guards against a grid that shrank before reload refreshed rows_.
    if (!index.isValid() || index.row() >= rows_)
        return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            // getcell takes the column first, then the row.
            return QString::fromStdString(grid_.getcell(index.column(), index.row()));
        case Qt::FontRole:
            return font_;
        case Qt::TextAlignmentRole:
            // The file count in column 1 is right-aligned; other columns keep the view's default
            // alignment.
            return index.column() == 1 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        default:
            return {};
    }
}

QVariant TAlbumGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Album") : QStringLiteral("Dateien");
}

void TAlbumGridModel::reload() {
    beginResetModel();
    rows_ = grid_.rowcount();
    endResetModel();
}

void TAlbumGridModel::setListFont(const QFont& font) {
    font_ = font;
    // Skipped when empty, since index(-1, ...) would be invalid; only the font role is reported as
    // changed.
    if (rows_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, kShownColumns - 1), {Qt::FontRole});
}

}  // namespace pk
