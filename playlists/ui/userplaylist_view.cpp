#include "playlists/ui/userplaylist_view.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "playlists/ui/userplaylist_model.h"
#include "playlists/userplaylist_unit.h"
#include "settings/konfig.h"

namespace pk {

int playlistrowheight(const QFont& font) {
    const int x = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("X")).height();
    return static_cast<int>(x * 1.2);
}

namespace {

QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.push_back(url.toLocalFile());
    }
    return files;
}

}  // namespace

TUserPlaylistView::TUserPlaylistView(TUserPlaylistModel& model, QWidget* parent)
    : QTableView(parent), model_(model) {
    setObjectName(QStringLiteral("Grid_Playliste"));
    setAccessibleName(QStringLiteral("Titelliste"));
    setModel(&model);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(playlistrowheight(model.listFont()));

    connect(&model, &TUserPlaylistModel::currentCellWanted, this,
            &TUserPlaylistView::followListCurrent);
    connect(&model, &QAbstractItemModel::rowsInserted, this, [this] { keepCurrentRow(); });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [this] { keepCurrentRow(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { Q_EMIT playRequested(); });
    followListCurrent(model.currentRow(), 0);
}

int TUserPlaylistView::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TUserPlaylistView::applyColumnLayout() {
    const RUpColumnWidths widths = upcolumnwidths(viewport()->width(), konfig().Spaltenposition);
    setColumnWidth(kUpColDisplay, std::max(widths.display, 1));
    setColumnWidth(kUpColInfo, std::max(widths.info, 1));
}

void TUserPlaylistView::applyListFont(const QFont& mainFont) {
    model_.setListFont(mainFont);
    verticalHeader()->setDefaultSectionSize(playlistrowheight(model_.listFont()));
}

void TUserPlaylistView::cursorIntoView() {
    const int first = rowAt(0);
    if (first < 0)
        return;
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = model_.rowCount() - 1;
    const int row = currentRow();
    if (row < first || row > last)
        setCurrentIndex(model_.index(std::clamp(row, first, last), kUpColDisplay));
}

void TUserPlaylistView::keepCurrentRow() {
    if (!currentIndex().isValid() && model_.rowCount() > 0)
        setCurrentIndex(
            model_.index(std::clamp(model_.currentRow(), 0, model_.rowCount() - 1), kUpColDisplay));
}

void TUserPlaylistView::followListCurrent(int row, int col) {
    if (row < 0 || row >= model_.rowCount())
        return;
    setCurrentIndex(model_.index(row, std::clamp(col, 0, TUserPlaylistModel::kShownColumns - 1)));
    scrollTo(currentIndex());
}

void TUserPlaylistView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        model_.noteCurrentCell(current.row(), current.column());
}

void TUserPlaylistView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Q_EMIT playRequested();
        case Qt::Key_Minus:
            return Q_EMIT prelistenRequested();
        case Qt::Key_Delete:
            return Q_EMIT removeRequested();
        default:
            QTableView::keyPressEvent(event);
    }
}

// A left press remembers the row; while the button stays down each row the pointer reaches
// changes places with the dragged entry.
void TUserPlaylistView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex at = indexAt(event->position().toPoint());
    dragging_ = at.isValid();
    if (dragging_)
        model_.dragStart(at.row());
}

void TUserPlaylistView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return QTableView::mouseMoveEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid() || at.row() == currentRow())
        return;
    model_.dragOver(at.row());
    setCurrentIndex(model_.index(at.row(), kUpColDisplay));
}

void TUserPlaylistView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        model_.dragEnd();
    }
}

void TUserPlaylistView::mouseDoubleClickEvent(QMouseEvent* event) {
    dragging_ = false;
    model_.dragEnd();
    QTableView::mouseDoubleClickEvent(event);
}

void TUserPlaylistView::contextMenuEvent(QContextMenuEvent* event) {
    Q_EMIT contextMenuWanted(event->globalPos());
}

void TUserPlaylistView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyColumnLayout();
}

void TUserPlaylistView::dragEnterEvent(QDragEnterEvent* event) {
    if (dropsAccepted_ && !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TUserPlaylistView::dragMoveEvent(QDragMoveEvent* event) {
    if (dropsAccepted_ && !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TUserPlaylistView::dropEvent(QDropEvent* event) {
    const QStringList files = localFiles(event->mimeData());
    if (!dropsAccepted_ || files.isEmpty())
        return event->ignore();
    event->acceptProposedAction();
    Q_EMIT filesDropped(files);
}

}  // namespace pk
