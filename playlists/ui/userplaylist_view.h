#pragma once
// The user playlist's grid: keys and double click become the window's commands, a left press
// and move reorder the rows, files and result rows dropped on it are handed on.
#include <QStringList>

#include "lists/ui/listgrid_view.h"

namespace pk {

class TUserPlaylistModel;

class TUserPlaylistView : public TListGridView {
    Q_OBJECT

  public:
    explicit TUserPlaylistView(TUserPlaylistModel& model, QWidget* parent = nullptr);

    // Column widths from Spaltenposition for the current width (also on every resize).
    void applyColumnLayout() override;
    // Puts the current row into the visible part of the list when it is outside.
    void cursorIntoView();
    void setDropsAccepted(bool accepted) { dropsAccepted_ = accepted; }
    bool dropsAccepted() const { return dropsAccepted_; }

  Q_SIGNALS:
    void removeRequested();
    // Local files dropped on the list (from a file manager or the result grid).
    void filesDropped(const QStringList& files);

  protected:
    bool listKey(QKeyEvent& event) override;
    int rowToKeep() const override;
    void leftPressed(const QMouseEvent& event) override;
    void pressedMove(const QPoint& pos) override;
    void pressEnded() override;
    void followGridCurrent(int row, int col) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Files from outside are welcome while the window accepts drops.
    void answerDrag(QDropEvent& event) const;
    void moveCurrent(int step);

    TUserPlaylistModel& model_;
    bool dropsAccepted_ = false;
};

}  // namespace pk
