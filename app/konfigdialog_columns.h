#pragma once
// The two column lists of the page "Sucheinstellungen": the information items shown beside a
// title (in order, each with its width text) and the items still available.
#include <string>
#include <vector>

namespace pk {

struct RZinfColumn {
    std::string width;  // first column: the width text
    std::string name;
    char tag = 0;  // hidden
};

class TZinfColumns {
  public:
    // All items available, then the items of `auswahl` moved to the shown list with their
    // widths from `breiten`.
    void load(const std::string& auswahl, const std::string& breiten);

    const std::vector<RZinfColumn>& shown() const { return shown_; }
    const std::vector<RZinfColumn>& available() const { return available_; }

    // "<<": the available item moves to the end of the shown list with its default width.
    // Returns the item's new row in the shown list, -1 for no valid row.
    int add(int availableRow);
    // ">>": the shown item moves back with its current width; its new row there, or -1.
    int remove(int shownRow);
    // Swaps with the neighbour above or below; the item's new row (unchanged at an end).
    int moveUp(int shownRow);
    int moveDown(int shownRow);
    // In-place edit of a shown item's width text (no check).
    void setWidth(int shownRow, const std::string& width);

    // The tag characters of the shown list in order, and its widths each followed by ",".
    std::string auswahl() const;
    std::string breiten() const;

  private:
    void sortAvailable();

    std::vector<RZinfColumn> shown_;
    std::vector<RZinfColumn> available_;
};

}  // namespace pk
