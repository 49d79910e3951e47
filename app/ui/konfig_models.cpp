/*
 * Exposes the configuration dialog's column lists and player command rows to Qt views as table
 * models that read and write the dialog's own storage by reference, so edits land there at once.
 * Each setData emits dataChanged for just the edited cell, and reload resets the whole model after
 * the underlying lists change elsewhere. The kind delegate edits the command type through a combo
 * box whose item index is the stored type.
 */
#include "app/ui/konfig_models.h"

#include <QComboBox>

namespace pk {

namespace {

// Builds from pointer and size, because a string_view need not end in a NUL.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr std::string_view kParameterLabel = "Par:";

}  // namespace

TZinfColumnModel::TZinfColumnModel(TZinfColumns& columns, bool shown, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), shown_(shown) {}

const std::vector<RZinfColumn>& TZinfColumnModel::rows() const {
    // One class serves both lists; the flag fixed at construction picks which vector every call
    // reads.
    return shown_ ? columns_.shown() : columns_.available();
}

int TZinfColumnModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows().size());
}

int TZinfColumnModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant TZinfColumnModel::data(const QModelIndex& index, int role) const {
    // Rows past the list's end give an empty value, as do roles not handled below.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RZinfColumn& c = rows()[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(index.column() == 0 ? c.width : c.name);
    // UserRole gives the column's tag character as a one-character string.
    if (role == Qt::UserRole)
        return QString(QChar::fromLatin1(c.tag));
    return {};
}

QVariant TZinfColumnModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Breite") : QStringLiteral("Feld");
}

Qt::ItemFlags TZinfColumnModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the width column of the shown list is editable; the available list stays read-only.
    if (shown_ && index.column() == 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TZinfColumnModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!shown_ || role != Qt::EditRole || index.column() != 0 || index.row() >= rowCount())
        return false;
    // The width is stored as the typed text, with no conversion here.
    columns_.setWidth(index.row(), value.toString().toStdString());
    Q_EMIT dataChanged(index, index);
    return true;
}

void TZinfColumnModel::reload() {
    // An empty reset pair makes attached views drop their state and read every row again.
    beginResetModel();
    endResetModel();
}

TKonfigCommandModel::TKonfigCommandModel(std::array<RKonfigCommandFields, kKonfigCommandRows>& rows,
                                         QObject* parent)
    : QAbstractTableModel(parent), rows_(rows) {}

int TKonfigCommandModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kKonfigCommandRows;
}

int TKonfigCommandModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant TKonfigCommandModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= kKonfigCommandRows)
        return {};
    // Labels and whether a second parameter exists come from the fixed row table; the edited
    // values come from rows_ at the same index.
    const RKonfigCommandRow& row = konfigCommandRows()[index.row()];
    const RKonfigCommandFields& f = rows_[index.row()];
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    switch (index.column()) {
        case label:
            return role == Qt::DisplayRole ? qs(row.label) : QVariant();
        case kind:
            // EditRole gives the raw type so the delegate can use it as the combo index; for
            // display, every type other than 1 maps to the first kind name, e.g. type 5 shows kind
            // 0.
            if (role == Qt::EditRole)
                return f.typ;
            return role == Qt::DisplayRole ? qs(kKonfigCommandKinds[f.typ == 1 ? 1 : 0])
                                           : QVariant();
        case first:
            return text ? QString::fromStdString(f.first) : QVariant();
        case second:
            // Rows without a second parameter return nothing in this column for every role.
            if (!row.second)
                return {};
            if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)
                return qs(row.secondLabel.empty() ? kParameterLabel : row.secondLabel);
            return text ? QString::fromStdString(f.second) : QVariant();
        default:
            return {};
    }
}

QVariant TKonfigCommandModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
        case label:
            return QStringLiteral("Befehl");
        case kind:
            return QStringLiteral("Typ");
        case first:
            return qs(kParameterLabel);
        default:
            // Every section after first, that is the second parameter column, gets this caption.
            return QStringLiteral("Par: (2)");
    }
}

Qt::ItemFlags TKonfigCommandModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const bool editable = index.column() == kind || index.column() == first ||
                          (index.column() == second && konfigCommandRows()[index.row()].second);
    return editable ? f | Qt::ItemIsEditable : f;
}

bool TKonfigCommandModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Editability is decided by flags alone, so one rule guards both the view and this write.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    RKonfigCommandFields& f = rows_[index.row()];
    if (index.column() == kind)
        f.typ = value.toInt() == 1 ? 1 : 0;
    else if (index.column() == first)
        f.first = value.toString().toStdString();
    else
        f.second = value.toString().toStdString();
    Q_EMIT dataChanged(index, index);
    return true;
}

void TKonfigCommandModel::reload() {
    beginResetModel();
    endResetModel();
}

QWidget* TKonfigKindDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex&) const {
    auto* box = new QComboBox(parent);
    box->setAccessibleName(QStringLiteral("Typ"));
    // Items are added in the array's order, so an item's index equals the stored type.
    for (std::string_view kind : kKonfigCommandKinds)
        box->addItem(qs(kind));
    return box;
}

void TKonfigKindDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<QComboBox*>(editor)->setCurrentIndex(index.data(Qt::EditRole).toInt());
}

void TKonfigKindDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    // A combo with no current item gives -1, which setData stores as type 0.
    model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::EditRole);
}

}  // namespace pk
