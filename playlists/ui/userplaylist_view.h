#pragma once
// The user playlist's grid: keys and double click become the window's commands, a left press
// and move reorder the rows, files and result rows dropped on it are handed on.
#include <QStringList>
#include <QTableView>

namespace pk {

class TUserPlaylistModel;

class TUserPlaylistView : public QTableView {
    Q_OBJECT

  public:
    explicit TUserPlaylistView(TUserPlaylistModel& model, QWidget* parent = nullptr);

    int currentRow() const;
    // Column widths from Spaltenposition for the current width (also on every resize).
    void applyColumnLayout();
    void applyListFont(const QFont& mainFont);
    // Puts the current row into the visible part of the list when it is outside.
    void cursorIntoView();
    void setDropsAccepted(bool accepted) { dropsAccepted_ = accepted; }
    bool dropsAccepted() const { return dropsAccepted_; }

  Q_SIGNALS:
    void playRequested();
    void prelistenRequested();
    void removeRequested();
    void contextMenuWanted(const QPoint& globalPos);
    // Local files dropped on the list (from a file manager or the result grid).
    void filesDropped(const QStringList& files);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void followListCurrent(int row, int col);
    void keepCurrentRow();

    TUserPlaylistModel& model_;
    bool dragging_ = false;
    bool dropsAccepted_ = false;
};

// The row height of the list for its font: the height of "X" times 1.2.
int playlistrowheight(const QFont& font);

}  // namespace pk
