#pragma once
// A list grid as a Qt table model: the base of the result grid's and the playlist's models. It
// reads a string grid in place (never a copy) and is that grid's display: the grid's row count
// changes and repaints arrive here as model signals. Shown are column 0 (title) and column 1
// (information, drawn as sub-columns in sub-column mode); later columns stay hidden. The grid may
// change on another thread: such changes reach the views in one queued step.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <atomic>
#include <vector>

#include "lists/dyngrid_unit.h"

namespace pk {

struct RKonfig;

// Row height of a list grid for its font: the height of "X" times 1.2, truncated.
int listrowheight(const QFont& font);
// The lists' font: the window's font, bold (`listefettdrucken`) and one point larger
// (`listegrossdrucken`) as configured.
QFont listfont(const QFont& base, bool fett, bool gross);

class TListGridModel : public QAbstractTableModel, public TdynGridDisplay {
    Q_OBJECT

  public:
    static constexpr int kShownColumns = 2;
    static constexpr int kTitleColumn = 0;
    static constexpr int kInfoColumn = 1;

    ~TListGridModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Binds the grid to the settings: automatic repaint, the separator ", ", sub-column mode
    // when AlsEigeneSpalte is 2, bold and larger font.
    virtual void applySettings(const RKonfig& cfg);
    // The list font: the main window's font, bold and one point larger as the settings say.
    void setListFont(const QFont& base);
    const QFont& listFont() const { return font_; }
    // Column 1 drawn as sub-columns (AlsEigeneSpalte 2).
    bool subcolumnmode() const;
    std::vector<RSubCell> subcells(const QModelIndex& index) const;

    // While another thread fills the grid the model shows no rows and reads nothing; resume
    // shows the grid again with one reset. Both on the user-interface thread.
    void suspend();
    void resume();
    bool suspended() const { return suspended_.load(); }

    // The view tells which rows it shows and which cell is current; the grid asks for both
    // from any thread.
    void setVisibleRows(int first, int last);
    void noteCurrentCell(int row, int col);

    // TdynGridDisplay: called by the grid, possibly from another thread.
    int32_t displayRowCount() const override { return rows_.load(); }
    int32_t displayColCount() const override { return cols_.load(); }
    void setDisplayCounts(int32_t rows, int32_t cols) override;
    bool isRowVisible(int32_t row) const override;
    void repaintRow(int32_t row) override;
    int32_t currentRow() const override { return currentRow_.load(); }
    int32_t currentCol() const override { return currentCol_.load(); }
    void setCurrentCell(int32_t col, int32_t row) override;

  Q_SIGNALS:
    // The grid moved its current cell (the view follows).
    void currentCellWanted(int row, int col);

  protected:
    TListGridModel(TdynGrid& grid, int32_t currentRow, QObject* parent);

    // Becomes the grid's display; a derived model calls it once it is complete, as the grid
    // reports its counts at once.
    void attach();
    void detach();
    // The roles a list adds to text, font and background (marks, hints).
    virtual QVariant rowData(const QModelIndex& index, int role, bool highlighted) const;
    void repaintAll();
    // Holds the grid's repaints back while the model moves rows itself.
    void holdRepaints(bool hold) { repaintsHeld_ = hold; }

    TdynGrid& grid_;

  private:
    bool readable(int row) const;
    bool onOwnThread() const;
    void queueSync();
    void syncWithGrid();
    void applyRowCount(int32_t rows);

    std::atomic<bool> suspended_{false};
    std::atomic<bool> syncQueued_{false};
    std::atomic<int32_t> rows_{0};  // rows announced to the views
    std::atomic<int32_t> cols_{0};  // shown columns the grid last reported
    std::atomic<int32_t> firstVisible_{0};
    std::atomic<int32_t> lastVisible_{INT32_MAX};
    std::atomic<int32_t> currentRow_;
    std::atomic<int32_t> currentCol_{0};
    std::atomic<bool> repaintsHeld_{false};
    QFont font_;
    bool fett_ = false;
    bool gross_ = false;
    QColor highlight_;
};

}  // namespace pk
