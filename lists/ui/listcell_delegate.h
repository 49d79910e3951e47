#pragma once
// Cells of a list grid drawn as the string grid draws them: the text 2 pixels from the left,
// centred vertically and clipped (not elided); the information column in sub-column mode as
// sub-values, each in its own place and width. One shaping per text keeps a page of rows cheap.
#include <QStyledItemDelegate>

namespace pk {

class TListGridModel;

class TListCellDelegate : public QStyledItemDelegate {
  public:
    TListCellDelegate(const TListGridModel& model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    const TListGridModel& model_;
};

}  // namespace pk
