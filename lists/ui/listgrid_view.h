#pragma once
// A list grid's view: the base of the result grid's and the playlist's views. Rows are selected
// whole, one at a time, with no headers and fixed sections (half a million rows cost no
// measuring); cells are drawn as the string grid draws them. The view keeps a current row while
// the list has rows, follows the grid's current cell and tells the model which rows it shows.
// Keys go to the list's commands first; a left press on a row is tracked until the release for
// the list's own dragging.
#include <QPoint>
#include <QTableView>

namespace pk {

class TListGridModel;

class TListGridView : public QTableView {
    Q_OBJECT

  public:
    int32_t currentRow() const;
    // Column widths for the current width (also done on every resize).
    virtual void applyColumnLayout() = 0;
    // The list font from the main window's font and the settings, with its row height.
    void applyListFont(const QFont& mainFont);

  Q_SIGNALS:
    void playRequested();
    void prelistenRequested();
    void contextMenuWanted(const QPoint& globalPos);

  protected:
    TListGridView(TListGridModel& model, QWidget* parent);

    // A key the list handles itself; false hands it to the table view.
    virtual bool listKey(QKeyEvent& event) = 0;
    // The row a list without a current row gets.
    virtual int rowToKeep() const = 0;
    // A left press on a row (pressRow() >= 0) or elsewhere, after the table view's handling.
    virtual void leftPressed(const QMouseEvent& /*event*/) {}
    // The pointer moved with the left button down after a press on a row.
    virtual void pressedMove(const QPoint& /*pos*/) {}
    // The left press ended: released, or taken by a double click.
    virtual void pressEnded() {}
    virtual void leftReleased() {}
    virtual void leftDoubleClicked() {}
    // The grid moved its current cell.
    virtual void followGridCurrent(int row, int col);

    int32_t pressRow() const { return pressRow_; }
    QPoint pressPos() const { return pressPos_; }
    // Forgets the press (a drag took it over); returns the row it was on.
    int32_t takePress();
    void keepCurrentRow();

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void updateVisibleRows();

    TListGridModel& model_;
    QPoint pressPos_;
    int32_t pressRow_ = -1;  // row of the last left press, until its release
};

}  // namespace pk
