/*
 * A read-only list model over a reference to the logic's line vector, so that vector must outlive
 * the model. Every data() call reads the current lines.
 */
#include "indexing/ui/folderlist_model.h"

#include "indexing/ui/ui_text.h"

namespace pk {

TFolderListModel::TFolderListModel(const std::vector<std::string>& lines, QObject* parent)
    : QAbstractListModel(parent), lines_(lines) {}

int TFolderListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TFolderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)) {
        return {};
    }
    return uiText(lines_[static_cast<size_t>(index.row())]);
}

// Nothing is copied, so after the logic refills its lines a model reset is what makes views
// re-read the row count and texts.
void TFolderListModel::reload() {
    beginResetModel();
    endResetModel();
}

}  // namespace pk
