#pragma once
// The configuration dialog's lists as models over its values: a column list (shown or
// available information items: width, name) and the player command rows.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <array>

#include "app/konfigdialog_columns.h"
#include "app/konfigdialog_commands.h"

namespace pk {

class TZinfColumnModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // `shown`: the shown list (its width text is edited in place), else the available one.
    TZinfColumnModel(TZinfColumns& columns, bool shown, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // The lists changed in the logic.
    void reload();

  private:
    const std::vector<RZinfColumn>& rows() const;

    TZinfColumns& columns_;
    bool shown_;
};

class TKonfigCommandModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { label, kind, first, second, columnCount_ };

    TKonfigCommandModel(std::array<RKonfigCommandFields, kKonfigCommandRows>& rows,
                        QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void reload();

  private:
    std::array<RKonfigCommandFields, kKonfigCommandRows>& rows_;
};

// The kind column edited with its list "WMUSER", "WMCOMMAND".
class TKonfigKindDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

}  // namespace pk
