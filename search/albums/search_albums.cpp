// Album search over the loaded media index.
#include "search/albums/search_albums.h"

#include <utility>

#include "indexing/mediaindex_unit.h"
#include "media/tag_adapter_unit.h"
#include "platform/actiontrace.h"
#include "platform/textrules.h"
#include "search/query/search_messages.h"

namespace pk {

namespace {

using RArbeitszeile = std::pair<std::string, int64_t>;

// Quicksort with the middle element as pivot, as the grid sorts: rows with equal names may
// change their order, which decides the first file of an album.
void quicksort(std::vector<RArbeitszeile>& a, int64_t l, int64_t r) {
    // Recurses on the left part and loops on the right; i and j stop on names equal to the pivot,
    // so such rows are swapped and their order is not kept.
    while (l < r) {
        int64_t i = l;
        int64_t j = r;
        // Copied because the swaps below may move the middle element.
        const std::string pivot = a[static_cast<size_t>((l + r) / 2)].first;
        while (i <= j) {
            while (a[static_cast<size_t>(i)].first < pivot)
                ++i;
            while (a[static_cast<size_t>(j)].first > pivot)
                --j;
            if (i <= j) {
                std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (l < j)
            quicksort(a, l, j);
        l = i;
    }
}

bool addtest(const std::string& n, const std::string& c, const std::string& u) {
    // Name and compared text must be non-empty; "*" accepts any such name, otherwise the term must
    // occur in the text.
    return !n.empty() && !c.empty() && !u.empty() && (u == "*" || c.find(u) != std::string::npos);
}

// The name a row is listed under, or empty when it does not match.
std::string albumname(TDbDynGrid& index, int64_t r, char32_t modus, const std::string& u) {
    const std::string meta = index.getcell(kMiColMeta, r);
    const std::string pfad = index.getcell(kMiColPath, r);
    const std::string tag = TDbDynGrid::getsubfield(meta, msf_album);
    const std::string ordner = albumfolder(pfad);
    // Mode t tests the tag, v the folder, l the tag and then the folder; the first that matches is
    // the listed name.
    const std::string a = modus == U't' || modus == U'l' ? tag : std::string();
    const std::string f = modus == U'v' || modus == U'l' ? ordner : std::string();
    const std::string d = modus == U'a' ? trim(index.getcell(kMiColName, r)) : std::string();
    if (addtest(a, upperSystem(a), u))
        return a;
    if (addtest(f, upperSystem(f), u))
        return f;
    const std::string b = tag.empty() ? ordner : tag;
    // Mode a tests the upper-cased trimmed name cell but lists the row under its tag, or its
    // folder when the tag is empty.
    return addtest(b, upperSystem(d), u) ? b : std::string();
}

}  // namespace

std::vector<RAlbumtreffer> albensuche(TDbDynGrid& index, const std::string& eingabe, char32_t modus,
                                      const std::function<void()>& takt) {
    trace(std::string(suchmsg::kTraceAlbensuche) + eingabe + "\"");
    const std::string u = upperSystem(eingabe);
    std::vector<RArbeitszeile> arbeit;
    constexpr int64_t kTaktZeilen = 4096;
    for (int64_t r = 0; r < index.rowcount(); ++r) {
        // Runs at row 0 and then every 4096 rows.
        if (takt && r % kTaktZeilen == 0)
            takt();
        std::string name = albumname(index, r, modus, u);
        if (!name.empty()) {
            arbeit.emplace_back(std::move(name), r);
        }
    }
    if (arbeit.size() > 1) {
        trace(std::string(suchmsg::kTraceAlbenSortieren) + std::string(suchmsg::kAlbenPrefix) +
              std::to_string(arbeit.size()) + std::string(suchmsg::kAlben));
        quicksort(arbeit, 0, static_cast<int64_t>(arbeit.size()) - 1);
    }
    std::vector<RAlbumtreffer> alben;
    for (const RArbeitszeile& zeile : arbeit) {
        // After sorting, equal names lie side by side, so one pass collapses them; ersteZeile is
        // the row the sort left first, e.g. rows 7 and 3 under one name give anzahl 2 and
        // whichever of them came first.
        if (alben.empty() || alben.back().name != zeile.first) {
            alben.push_back({zeile.first, 1, zeile.second});
        } else {
            ++alben.back().anzahl;
        }
    }
    return alben;
}

}  // namespace pk
