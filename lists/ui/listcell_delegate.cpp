/*
 * Paints a list cell. The style draws the item panel, including the selection background, and then
 * the text is drawn by hand. The pen comes from the palette: highlighted text when selected, in
 * the active or inactive group. The baseline centres one line of text vertically. In sub-column
 * mode the information column is drawn as the model's sub-cells; every other cell draws the
 * option's text at kCellTextLeft. Each piece is clipped to its own rectangle within the cell.
 */
#include "lists/ui/listcell_delegate.h"

#include <QApplication>
#include <QPainter>

#include "lists/ui/listgrid_model.h"

namespace pk {

namespace {

void drawPiece(QPainter& painter, const QRect& cell, int left, int width, int baseline,
               const QString& text) {
    // The piece's rectangle is cut to the cell, so a sub-value past the right edge is shortened or
    // dropped. For example, a 45-pixel sub-cell at left 92 in a 120-pixel cell keeps 28 pixels.
    const QRect place =
        QRect(cell.left() + left, cell.top(), width, cell.height()).intersected(cell);
    if (place.isEmpty() || text.isEmpty())
        return;
    painter.setClipRect(place);
    painter.drawText(QPoint(place.left(), baseline), text);
}

}  // namespace

TListCellDelegate::TListCellDelegate(const TListGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void TListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    // save and restore undo the font, the pen and the clip rectangles that drawPiece sets.
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics metrics(opt.font);
    // For example, a 20-pixel row with font height 16 and ascent 13 puts the baseline at top + 2 +
    // 13.
    const int baseline =
        opt.rect.top() + (opt.rect.height() - metrics.height()) / 2 + metrics.ascent();
    if (index.column() == TListGridModel::kInfoColumn && model_.subcolumnmode()) {
        for (const RSubCell& cell : model_.subcells(index)) {
            drawPiece(*painter, opt.rect, cell.left, cell.width, baseline,
                      QString::fromStdString(cell.text));
        }
    } else {
        drawPiece(*painter, opt.rect, kCellTextLeft, opt.rect.width(), baseline, opt.text);
    }
    painter->restore();
}

}  // namespace pk
