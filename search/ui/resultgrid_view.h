#pragma once
// The result grid's view "main_ergebnisgrid": keys and mouse presses become one signal per
// command for the main window; marks with Ctrl/Shift, the selection anchor and dragging the
// current file out are handled here through the grid's logic.
#include <functional>
#include <memory>
#include <string>

#include "lists/ui/listgrid_view.h"
#include "search/resultgrid/resultgrid_keys.h"

class QMimeData;

namespace pk {

class TResultGridModel;

class TResultGridView : public TListGridView {
    Q_OBJECT

  public:
    // The local file of a result row for dragging (the row's path resolved to a local file);
    // empty when there is none. Called only when a drag starts.
    using PcbDragFile = std::function<std::string(int32_t row)>;

    TResultGridView(TResultGridModel& model, QWidget* parent = nullptr);
    ~TResultGridView() override;

    TResultGridSelection& selection() { return selection_; }
    void setDragFile(PcbDragFile dragFile) { dragFile_ = std::move(dragFile); }

    // Column widths from AlsEigeneSpalte and Spaltenposition for the current width (also done
    // on every resize).
    void applyColumnLayout() override;
    // What a drag of the row carries: its local file as a URL; null when the file is missing.
    std::unique_ptr<QMimeData> fileDragData(int32_t row) const;

  Q_SIGNALS:
    void appendPlaylistRequested();
    void markToggleRequested();
    void appendPlayer1Requested();
    void appendPlayer2Requested();
    void deleteFileRequested();
    // A significant character typed in the grid: append it to the search input and focus it.
    void searchTextTyped(const QString& text);
    // Any other typed key: focus the search input (caret at the end).
    void searchFocusWanted();
    // A left click in the grid (closes the sort menu, refills the information box).
    void gridClicked(int row);
    void currentRowChanged(int row);
    // Ctrl or Shift with a left press changed marks.
    void marksChanged();

  protected:
    bool listKey(QKeyEvent& event) override;
    int rowToKeep() const override { return 0; }
    void leftPressed(const QMouseEvent& event) override;
    void pressedMove(const QPoint& pos) override;
    void leftReleased() override;
    void leftDoubleClicked() override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

  private:
    void emitCommand(const RResultCommand& command);
    void startFileDrag();

    TResultGridModel& model_;
    TResultGridSelection selection_;
    PcbDragFile dragFile_;
};

}  // namespace pk
