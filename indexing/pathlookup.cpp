// Hash lookup of scanned paths with the list's case folding.
#include "indexing/pathlookup.h"

#include "platform/textrules.h"

namespace pk {

// A list without columns gives an empty map, and empty cells are skipped. Rows under one folded
// key stay in row order, so take can hand out the lowest row first.
TPathLookup::TPathLookup(const TdynGrid& list) {
    const int32_t n = list.colcount() > 0 ? list.rowcount() : 0;
    fmap.reserve(static_cast<size_t>(n));
    for (int32_t r = 0; r < n; ++r) {
        std::string cell = list.getcell(0, r);
        if (!cell.empty()) {
            std::string key = lowerAscii(cell);
            fmap[std::move(key)].push_back(Entry{r, false, std::move(cell)});
        }
    }
}

// Among untaken entries of the folded key, an exact spelling wins; otherwise the lowest untaken
// row is returned. Taken entries stay in the bucket and are skipped, so each row is returned at
// most once.
int32_t TPathLookup::take(std::string_view key) {
    if (key.empty()) {
        return -1;
    }
    auto it = fmap.find(lowerAscii(key));
    if (it == fmap.end()) {
        return -1;
    }
    Entry* found = nullptr;
    for (Entry& e : it->second) {
        if (e.taken) {
            continue;
        }
        if (e.cell == key) {
            found = &e;
            break;
        }
        found = found == nullptr ? &e : found;
    }
    if (found == nullptr) {
        return -1;
    }
    found->taken = true;
    return found->row;
}

}  // namespace pk
