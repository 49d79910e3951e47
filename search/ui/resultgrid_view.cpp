#include "search/ui/resultgrid_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QUrl>
#include <utility>

#include "platform/actiontrace.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/resultgrid_model.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Cells drawn as the string grid draws them: the text 2 pixels from the left, centred
// vertically and clipped (not elided); column 1 in sub-column mode as sub-values, each in its
// own place and width. One shaping per text keeps a page of rows cheap.
class TResultCellDelegate : public QStyledItemDelegate {
  public:
    TResultCellDelegate(TResultGridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(
            opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics(opt.font);
        const int baseline =
            opt.rect.top() + (opt.rect.height() - metrics.height()) / 2 + metrics.ascent();
        if (index.column() == kRgColInfo && model_.subcolumnmode()) {
            for (const RSubCell& cell : model_.subcells(index)) {
                drawPiece(*painter, opt.rect, cell.left, cell.width, baseline,
                          QString::fromStdString(cell.text));
            }
        } else {
            drawPiece(*painter, opt.rect, kCellTextLeft, opt.rect.width(), baseline, opt.text);
        }
        painter->restore();
    }

  private:
    static void drawPiece(QPainter& painter, const QRect& cell, int left, int width, int baseline,
                          const QString& text) {
        const QRect place =
            QRect(cell.left() + left, cell.top(), width, cell.height()).intersected(cell);
        if (place.isEmpty() || text.isEmpty())
            return;
        painter.setClipRect(place);
        painter.drawText(QPoint(place.left(), baseline), text);
    }

    TResultGridModel& model_;
};

ResultKey keycode(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ResultKey::enter;
        case Qt::Key_Delete:
            return ResultKey::del;
        case Qt::Key_Up:
            return ResultKey::up;
        case Qt::Key_Down:
            return ResultKey::down;
        default:
            return ResultKey::other;
    }
}

}  // namespace

TResultGridView::TResultGridView(TResultGridModel& model, QWidget* parent)
    : QTableView(parent), model_(model), selection_(model.resultgrid()) {
    setObjectName(
        QString::fromUtf8(kResultGridName.data(), static_cast<qsizetype>(kResultGridName.size())));
    setAccessibleName(QStringLiteral("Suchergebnis"));
    setModel(&model);
    setItemDelegate(new TResultCellDelegate(model, this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed sections: half a million rows cost no measuring.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(resultrowheight(model.listFont()));

    connect(&model, &TResultGridModel::currentCellWanted, this,
            &TResultGridView::followGridCurrent);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateVisibleRows(); });
    auto rowsChanged = [this] {
        keepCurrentRow();
        updateVisibleRows();
    };
    connect(&model, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(&model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    keepCurrentRow();
}

TResultGridView::~TResultGridView() = default;

int32_t TResultGridView::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TResultGridView::applyColumnLayout() {
    const RKonfig& cfg = konfig();
    const RSpaltenbreiten widths =
        spaltenbreiten(viewport()->width(), cfg.AlsEigeneSpalte, cfg.Spaltenposition);
    setColumnWidth(kRgColText, std::max(widths.titel, 1));
    setColumnWidth(kRgColInfo, std::max(widths.info, 1));
}

void TResultGridView::applyListFont(const QFont& mainFont) {
    model_.setListFont(mainFont);
    verticalHeader()->setDefaultSectionSize(resultrowheight(model_.listFont()));
    updateVisibleRows();
}

// The grid always has a current row while it has rows, as the command rows expect.
void TResultGridView::keepCurrentRow() {
    if (!currentIndex().isValid() && model_.rowCount() > 0)
        setCurrentIndex(model_.index(0, kRgColText));
}

void TResultGridView::followGridCurrent(int row, int col) {
    if (row < 0 || row >= model_.rowCount())
        return;
    setCurrentIndex(model_.index(row, std::clamp(col, 0, TResultGridModel::kShownColumns - 1)));
}

void TResultGridView::updateVisibleRows() {
    int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    model_.setVisibleRows(std::max(first, 0), last < 0 ? model_.rowCount() - 1 : last);
}

void TResultGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    model_.noteCurrentCell(current.isValid() ? current.row() : -1,
                           current.isValid() ? current.column() : 0);
    if (current.row() != previous.row())
        Q_EMIT currentRowChanged(current.isValid() ? current.row() : -1);
}

// One row is always selected: Ctrl+click marks instead of deselecting.
QItemSelectionModel::SelectionFlags TResultGridView::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
    if (flags & QItemSelectionModel::Deselect)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

void TResultGridView::emitCommand(const RResultCommand& command) {
    switch (command.command) {
        case ResultCommand::none:
            return;
        case ResultCommand::play:
            return Q_EMIT playRequested();
        case ResultCommand::appendPlaylist:
            return Q_EMIT appendPlaylistRequested();
        case ResultCommand::toggleMark:
            return Q_EMIT markToggleRequested();
        case ResultCommand::appendPlayer1:
            return Q_EMIT appendPlayer1Requested();
        case ResultCommand::appendPlayer2:
            return Q_EMIT appendPlayer2Requested();
        case ResultCommand::prelisten:
            return Q_EMIT prelistenRequested();
        case ResultCommand::deleteFile:
            return Q_EMIT deleteFileRequested();
        case ResultCommand::searchChar:
            return Q_EMIT searchTextTyped(QString::fromStdString(command.text));
        case ResultCommand::focusSearch:
            return Q_EMIT searchFocusWanted();
    }
}

void TResultGridView::keyPressEvent(QKeyEvent* event) {
    RResultKey key;
    key.code = keycode(event->key());
    key.text = event->text().toStdString();
    key.shift = event->modifiers() & Qt::ShiftModifier;
    key.ctrl = event->modifiers() & Qt::ControlModifier;
    const RResultCommand command =
        resultgridcommand(key, konfig().DOPPELKLICKMP3STARTEN, model_.isblank(currentRow()));
    if (command.command == ResultCommand::none)
        return QTableView::keyPressEvent(event);
    event->accept();
    emitCommand(command);
}

void TResultGridView::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    const ResultKey code = keycode(event->key());
    if (event->isAutoRepeat() || (code != ResultKey::up && code != ResultKey::down))
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    selection_.arrowrelease(currentRow(), shift);
    if (shift)
        Q_EMIT marksChanged();
}

void TResultGridView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int32_t row = currentRow();
    selection_.mousepress(row, shift, ctrl);
    if (shift || ctrl)
        Q_EMIT marksChanged();
    pressPos_ = event->position().toPoint();
    dragRow_ = indexAt(pressPos_).isValid() ? row : -1;
}

// A left press on a row followed by a move past the drag distance drags the row's file; the
// click and the double click stay with the grid.
void TResultGridView::mouseMoveEvent(QMouseEvent* event) {
    if (dragRow_ < 0 || !(event->buttons() & Qt::LeftButton))
        return QTableView::mouseMoveEvent(event);
    if ((event->position().toPoint() - pressPos_).manhattanLength() >=
        QApplication::startDragDistance())
        startFileDrag();
}

void TResultGridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    dragRow_ = -1;
    Q_EMIT gridClicked(currentRow());
}

void TResultGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    dragRow_ = -1;
    if (event->button() == Qt::LeftButton)
        emitCommand({doubleclickcommand(konfig().DOPPELKLICKMP3STARTEN), {}});
}

void TResultGridView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    const QModelIndex current = currentIndex();
    if (event->reason() == QContextMenuEvent::Keyboard && current.isValid()) {
        return Q_EMIT contextMenuWanted(viewport()->mapToGlobal(visualRect(current).bottomLeft()));
    }
    Q_EMIT contextMenuWanted(event->globalPos());
}

void TResultGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyColumnLayout();
    updateVisibleRows();
}

std::unique_ptr<QMimeData> TResultGridView::fileDragData(int32_t row) const {
    if (model_.isblank(row) || !dragFile_)
        return nullptr;
    const QString path = QString::fromStdString(dragFile_(row));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

void TResultGridView::startFileDrag() {
    const int32_t row = std::exchange(dragRow_, -1);
    std::unique_ptr<QMimeData> data = fileDragData(row);
    if (!data)
        return;
    trace("Datei Drag&Drop start");
    auto* drag = new QDrag(this);
    drag->setMimeData(data.release());
    drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
    setState(NoState);  // the drag took the release
}

}  // namespace pk
