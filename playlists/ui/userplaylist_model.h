#pragma once
// The user playlist's grid as a Qt table model over the playlist's string grid (a list grid
// model): the display text and the information text are shown, the path stays hidden; the
// information shows as sub-columns in sub-column mode. User-interface thread only.
#include "lists/ui/listgrid_model.h"

namespace pk {

class TUserPlaylist;

class TUserPlaylistModel : public TListGridModel {
    Q_OBJECT

  public:
    explicit TUserPlaylistModel(TUserPlaylist& list, QObject* parent = nullptr);
    ~TUserPlaylistModel() override;

    // Moves one row (the playlist's reordering); the entry passes the rows between one
    // exchange at a time, so the highlight follows it as it does when dragged.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    TUserPlaylist& list() { return list_; }

    // Dragging with the mouse: the press row, each row the pointer passes, the release.
    void dragStart(int row);
    void dragOver(int row);
    void dragEnd();

    // TdynGridDisplay: the cursor stays on a row, and the whole list repaints with every count
    // change.
    void setDisplayCounts(int32_t rows, int32_t cols) override;

  protected:
    // The path as a hint, and the played entry for screen readers.
    QVariant rowData(const QModelIndex& index, int role, bool highlighted) const override;

  private:
    // Exchanges neighbours from `from` until the entry stands at `to`.
    void walkEntry(int from, int to);

    TUserPlaylist& list_;
};

}  // namespace pk
