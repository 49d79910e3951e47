/*
 * Two Qt models present the logic's state: a list of texts and a two-column table of tag groups.
 * Each model holds a reference to the live vector in the logic and a private copy, shown_, of what
 * the views were last told about. Row counts come from that copy, so a view's idea of the size
 * changes only when update() is called. update() compares the two vectors and resets the model
 * only when they differ.
 */
#include "tageditor/ui/tageditor_models.h"

#include "platform/ui/qt_text.h"

namespace pk {

int TTextListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant TTextListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(texts_.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return qtText(texts_[static_cast<size_t>(index.row())]);
    return {};
}

void TTextListModel::update() {
    // An unchanged list skips the reset, so views keep their selection and scroll position.
    if (shown_ == texts_)
        return;
    beginResetModel();
    shown_ = texts_;
    endResetModel();
}

int TGroupModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int TGroupModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant TGroupModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(groups_.size()))
        return {};
    const RTagGroup& group = groups_[static_cast<size_t>(index.row())];
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    if (index.column() == 0)
        return qtText(group.name);
    // The second column shows the marker in brackets, so a marker "x" shows as "[x]". An empty
    // marker gives an empty cell rather than "[]".
    return group.marker.empty() ? QString() : qtText("[" + group.marker + "]");
}

QVariant TGroupModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // columnCount is 2, so every section other than 0 is the second column.
    return section == 0 ? QStringLiteral("Gruppe") : QStringLiteral("Herkunft");
}

void TGroupModel::update() {
    if (shown_ == groups_)
        return;
    beginResetModel();
    shown_ = groups_;
    endResetModel();
}

}  // namespace pk
