// Index folder, index list, index load and group list.
#include "indexing/indexverwaltung_unit.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "indexing/indexing_messages.h"
#include "indexing/mediaindex_unit.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "settings/konfig.h"

namespace fs = std::filesystem;

namespace pk {

// Returns the local folder unchecked when the network option is off. An empty network setting
// warns and falls back to the local folder. A network folder that is not a directory only warns
// and is still returned. The error_code overload keeps a failing check from throwing, and such a
// failure counts as "not a directory".
std::string indexordner(const std::string& dataPath, bool indexausnetzwerkladen,
                        const std::string& indexausnetzwerk) {
    const std::string local = includeTrailingDelim(includeTrailingDelim(dataPath) + "index");
    if (!indexausnetzwerkladen) {
        return local;
    }
    const std::string net = trim(indexausnetzwerk);
    if (net.empty()) {
        dialogs().warning(imsg::kNetFolderEmpty);
        return local;
    }
    std::error_code ec;
    if (!fs::is_directory(fs::path(net), ec)) {
        dialogs().warning(imsg::kNetFolderInvalid);
    }
    // The separator is appended only when the trimmed setting does not already end in one, so the
    // result ends in exactly what the user typed plus at most one separator.
    return isPathDelim(net.back()) ? net : includeTrailingDelim(net);
}

std::string indexordner(const std::string& dataPath) {
    const RKonfig& k = konfig();
    return indexordner(dataPath, k.indexausnetzwerkladen, k.indexausnetzwerk);
}

// Plain concatenation, so `ordner` must already end with a separator, as indexordner guarantees.
std::string indexdatei(const std::string& ordner, const std::string& name) {
    return ordner + name + TDbDynGrid::getdbfileext();
}

std::string indexkonfigdatei(const std::string& ordner, const std::string& name) {
    return ordner + name + ".ini";
}

namespace {

// Comparing the upper-cased texts keeps fnames sorted without regard to case, which the binary
// searches in add and contains rely on.
bool lessCi(const std::string& a, const std::string& b) {
    return upperSystem(a) < upperSystem(b);
}

}  // namespace

// Only the element at the lower_bound position is compared, because names equal without regard to
// case sort next to each other. Example: with {"Jazz","Rock"}, add("rock") lands on "Rock",
// matches and returns false; add("Pop") is inserted between them.
bool TNameList::add(const std::string& name) {
    auto pos = std::lower_bound(fnames.begin(), fnames.end(), name, lessCi);
    if (pos != fnames.end() && equalsSystemCi(*pos, name)) {
        return false;
    }
    fnames.insert(pos, name);
    return true;
}

bool TNameList::contains(const std::string& name) const {
    auto pos = std::lower_bound(fnames.begin(), fnames.end(), name, lessCi);
    return pos != fnames.end() && equalsSystemCi(*pos, name);
}

// When the folder cannot be opened, ec is set, the loop never runs and an empty list is returned.
// An error while advancing ends the loop and keeps the names read so far. The extension test is
// case-sensitive, and a file named only the extension fails the size check. Base names that trim
// to empty are dropped, and names differing only in case collapse to one through add.
TNameList readIndexList(const std::string& ordner) {
    TNameList list;
    const std::string ext = TDbDynGrid::getdbfileext();
    std::error_code ec;
    fs::directory_iterator it(fs::path(ordner), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > ext.size() && name.ends_with(ext)) {
            std::string base = trim(std::string_view(name).substr(0, name.size() - ext.size()));
            if (!base.empty()) {
                list.add(base);
            }
        }
    }
    return list;
}

// Entries starting with "#", such as kKeinIndex, are placeholders and give an empty name.
std::string RIndexSelection::indexName() const {
    std::string name = trim(selected);
    return name.empty() || name[0] == '#' ? std::string() : name;
}

TIndexverwaltung::TIndexverwaltung(std::string dataPath, std::string startPath)
    : fdataPath(std::move(dataPath)), fstartPath(std::move(startPath)) {}

std::string TIndexverwaltung::ordner() const {
    return indexordner(fdataPath);
}

// The old selection survives only as an exact, case-sensitive match in the new list. With
// selectConfigured, AKTUELL then overrides it case-insensitively, and the last matching item wins.
// If nothing ends up selected, kKeinIndex is appended and selected, so the selection always names
// an item.
void TIndexverwaltung::refresh(bool selectConfigured) {
    findexliste = readIndexList(ordner());
    const std::string remembered = fselection.selected;
    fselection.items = findexliste.names();
    const auto& items = fselection.items;
    bool keep = std::find(items.begin(), items.end(), remembered) != items.end();
    fselection.selected = keep ? remembered : std::string();
    const std::string configured = konfig().AKTUELL;
    if (selectConfigured && !configured.empty()) {
        for (const std::string& item : items) {
            if (upperSystem(item) == upperSystem(configured)) {
                fselection.selected = item;
            }
        }
    }
    if (fselection.selected.empty()) {
        fselection.items.emplace_back(kKeinIndex);
        fselection.selected = std::string(kKeinIndex);
    }
}

// The hook runs and the grid is released first, so a load that returns false still leaves the grid
// empty. With `all`, refresh(false) rebuilds the list and every non-placeholder item is attached.
// fgroups is not cleared here, so groups from earlier loads remain.
bool TIndexverwaltung::indexload(TDbDynGrid& grid, bool all) {
    if (fbeforeload) {
        fbeforeload();
    }
    grid.db_done();
    Rdnamen names;
    if (all) {
        refresh(false);
        for (const std::string& item : fselection.items) {
            if (!item.empty() && item[0] != '#') {
                names.push_back(item);
            }
        }
    } else if (!fselection.indexName().empty()) {
        names.push_back(fselection.indexName());
    }
    if (names.empty()) {
        return false;
    }
    if (!grid.db_init(ordner(), names, konfig().indexmemmode, freadonly)) {
        dialogs().warning(imsg::kDbInitFailed);
        return false;
    }
    addGroups(grid);
    return true;
}

// The name is set directly without a refresh, so a name missing from the list is still passed to
// db_init.
bool TIndexverwaltung::indexloadnamed(TDbDynGrid& grid, const std::string& name) {
    fselection.selected = trim(name);
    return indexload(grid, false);
}

// Rows rejected by db_checkrow are skipped. Each group enters fgroups once without regard to case.
void TIndexverwaltung::addGroups(TDbDynGrid& grid) {
    const int64_t n = grid.rowcount();
    for (int64_t r = 0; r < n; ++r) {
        if (grid.db_checkrow(r)) {
            for (const std::string& g : splitGroups(mediaSubfieldOfRow(grid, r, msf_groups))) {
                fgroups.add(g);
            }
        }
    }
}

}  // namespace pk
