#pragma once
// The result grid as a Qt table model over the result list's string grid (a list grid model):
// column 0 (mark prefix and title) and column 1 (information) are shown; the reference column
// stays hidden. A search walk fills the grid on another thread while the model is suspended.
#include "lists/ui/listgrid_model.h"

namespace pk {

class TResultGrid;

// Row height of the result grid for its font: the height of "X" times 1.2, truncated.
inline int resultrowheight(const QFont& font) {
    return listrowheight(font);
}

class TResultGridModel : public TListGridModel {
    Q_OBJECT

  public:
    explicit TResultGridModel(TResultGrid& grid, QObject* parent = nullptr);

    TResultGrid& resultgrid() { return result_; }
    bool isblank(int row) const;

    // The list grid's settings and the sub-column widths from zinfbreiten.
    void applySettings(const RKonfig& cfg) override;

  protected:
    // Marked rows say so to screen readers.
    QVariant rowData(const QModelIndex& index, int role, bool highlighted) const override;

  private:
    TResultGrid& result_;
};

}  // namespace pk
