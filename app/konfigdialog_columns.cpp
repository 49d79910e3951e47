/*
 * Keeps the two lists of the row-information column dialog: the shown columns in their order, and
 * the columns still available. load fills both from the selection catalogue, the stored tag string
 * and the width list. add, remove and the move methods edit the lists and return the row to select
 * next. auswahl and breiten turn the shown list back into the stored strings. A column moves
 * between the lists and is never in both.
 */
#include "app/konfigdialog_columns.h"

#include <algorithm>

#include "indexing/infobuilder_unit.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// At most 50 widths are read, and only the first 49 are ever applied.
constexpr size_t kMaxWidths = 50;
constexpr size_t kWidthsUsed = 49;

std::vector<std::string> splitWidths(const std::string& breiten) {
    std::vector<std::string> widths;
    size_t start = 0;
    // Allowing start to equal the size makes a trailing comma yield a final empty entry, so
    // "30,40," gives {30, 40, ""}.
    while (widths.size() < kMaxWidths && start <= breiten.size()) {
        size_t comma = breiten.find(',', start);
        if (comma == std::string::npos) {
            widths.push_back(breiten.substr(start));
            break;
        }
        widths.push_back(breiten.substr(start, comma - start));
        start = comma + 1;
    }
    return widths;
}

}  // namespace

void TZinfColumns::load(const std::string& auswahl, const std::string& breiten) {
    shown_.clear();
    available_.clear();
    for (const rowinfselectionitem& item : rowinfselection()) {
        // The catalogue width becomes text here, and it serves as the column's sort key.
        available_.push_back({std::to_string(item.ColWidth), std::string(item.Bez), item.Tag});
    }
    const std::vector<std::string> widths = splitWidths(breiten);
    // Width k belongs to the k-th tag of auswahl, unknown tags included. Skipping a tag therefore
    // does not shift the widths of the tags after it.
    for (size_t k = 0; k < auswahl.size(); ++k) {
        auto it = std::find_if(available_.begin(), available_.end(),
                               [&](const RZinfColumn& c) { return c.tag == auswahl[k]; });
        // Unknown tags are skipped, and so are repeated ones, since their column has already left
        // available_.
        if (it == available_.end())
            continue;
        RZinfColumn column = *it;
        available_.erase(it);
        // A blank or missing width keeps the catalogue width.
        if (k < kWidthsUsed && k < widths.size() && !trim(widths[k]).empty())
            column.width = widths[k];
        shown_.push_back(std::move(column));
    }
}

int TZinfColumns::add(int availableRow) {
    if (availableRow < 0 || availableRow >= static_cast<int>(available_.size()))
        return -1;
    RZinfColumn column = available_[availableRow];
    available_.erase(available_.begin() + availableRow);
    // An added column gets the default width for its tag, not the width it had in the available
    // list.
    column.width = std::to_string(defaultcolwith(column.tag));
    shown_.push_back(std::move(column));
    sortAvailable();
    // The new column goes to the end of the shown list, and its row is returned.
    return static_cast<int>(shown_.size()) - 1;
}

int TZinfColumns::remove(int shownRow) {
    if (shownRow < 0 || shownRow >= static_cast<int>(shown_.size()))
        return -1;
    const char tag = shown_[shownRow].tag;
    // A removed column keeps its current width, and that width then decides where it sorts in the
    // available list.
    available_.push_back(shown_[shownRow]);
    shown_.erase(shown_.begin() + shownRow);
    sortAvailable();
    auto it = std::find_if(available_.begin(), available_.end(),
                           [tag](const RZinfColumn& c) { return c.tag == tag; });
    // The column was just pushed, so it is always found. Its row after sorting is returned so it
    // can be selected.
    return static_cast<int>(it - available_.begin());
}

int TZinfColumns::moveUp(int shownRow) {
    // At the top row or out of range, nothing moves and the same row comes back.
    if (shownRow < 1 || shownRow >= static_cast<int>(shown_.size()))
        return shownRow;
    std::swap(shown_[shownRow], shown_[shownRow - 1]);
    return shownRow - 1;
}

int TZinfColumns::moveDown(int shownRow) {
    if (shownRow < 0 || shownRow + 1 >= static_cast<int>(shown_.size()))
        return shownRow;
    std::swap(shown_[shownRow], shown_[shownRow + 1]);
    return shownRow + 1;
}

void TZinfColumns::setWidth(int shownRow, const std::string& width) {
    if (shownRow >= 0 && shownRow < static_cast<int>(shown_.size()))
        shown_[shownRow].width = width;
}

std::string TZinfColumns::auswahl() const {
    std::string tags;
    for (const RZinfColumn& c : shown_)
        tags += c.tag;
    return tags;
}

std::string TZinfColumns::breiten() const {
    std::string widths;
    for (const RZinfColumn& c : shown_)
        widths += c.width + ",";
    return widths;
}

// The list sorts as text by its first column, the width.
void TZinfColumns::sortAvailable() {
    // Widths compare as text, so "100" sorts before "40". stable_sort keeps equal widths in their
    // previous order.
    std::stable_sort(available_.begin(), available_.end(),
                     [](const RZinfColumn& a, const RZinfColumn& b) { return a.width < b.width; });
}

}  // namespace pk
