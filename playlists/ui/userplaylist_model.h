#pragma once
// The user playlist's grid as a Qt table model. It reads the playlist's string grid in place
// (never a copy) and is that grid's display: row count changes and repaints arrive here as
// model signals. Shown are the display text and the information text; the path stays hidden.
// User-interface thread only.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

#include "lists/dyngrid_unit.h"

namespace pk {

class TUserPlaylist;
struct RKonfig;

class TUserPlaylistModel : public QAbstractTableModel, public TdynGridDisplay {
    Q_OBJECT

  public:
    static constexpr int kShownColumns = 2;

    explicit TUserPlaylistModel(TUserPlaylist& list, QObject* parent = nullptr);
    ~TUserPlaylistModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves one row (the playlist's reordering); the entry passes the rows between one
    // exchange at a time, so the highlight follows it as it does when dragged.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    TUserPlaylist& list() { return list_; }

    // Dragging with the mouse: the press row, each row the pointer passes, the release.
    void dragStart(int row);
    void dragOver(int row);
    void dragEnd();

    // Sub-column mode, separator ", ", bold and larger font (the sub-column widths are the
    // result grid's, set by the program).
    void applySettings(const RKonfig& cfg);
    void setListFont(const QFont& base);
    const QFont& listFont() const { return font_; }

    // The view tells which cell is current.
    void noteCurrentCell(int row, int col);

    // TdynGridDisplay
    int32_t displayRowCount() const override { return rows_; }
    int32_t displayColCount() const override { return cols_; }
    void setDisplayCounts(int32_t rows, int32_t cols) override;
    bool isRowVisible(int32_t row) const override;
    void repaintRow(int32_t row) override;
    int32_t currentRow() const override { return currentRow_; }
    int32_t currentCol() const override { return currentCol_; }
    void setCurrentCell(int32_t col, int32_t row) override;

  Q_SIGNALS:
    // The playlist moved its cursor (the view follows).
    void currentCellWanted(int row, int col);

  private:
    void repaintAll();
    // Exchanges neighbours from `from` until the entry stands at `to`.
    void walkEntry(int from, int to);

    TUserPlaylist& list_;
    int32_t rows_ = 0;
    int32_t cols_ = 0;
    int32_t currentRow_ = 0;
    int32_t currentCol_ = 0;
    bool moving_ = false;  // repaints wait for the end of a move
    QFont font_;
    bool fett_ = false;
    bool gross_ = false;
    QColor highlight_;
};

}  // namespace pk
