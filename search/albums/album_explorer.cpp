// The album explorer's list and commands.
#include "search/albums/album_explorer.h"

#include <charconv>

#include "indexing/mediaindex_unit.h"
#include "media/tag_adapter_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "search/query/search_messages.h"
#include "search/query/search_unit.h"
#include "settings/konfig.h"

namespace pk {

RExplorerPlace explorerplace(int mainLeft, int mainTop, int mainWidth, int mainHeight, double dpi) {
    // The width scales 230 pixels by dpi/96, so 144 dpi gives 345; the explorer stands right of
    // the main window, with its top and height.
    const int width = static_cast<int>(kExplorerMinWidth * dpi / 96.0);
    return {mainLeft + mainWidth, mainTop, width, mainHeight};
}

TAlbumExplorer::TAlbumExplorer() : fgrid(std::string(kAlbenGridName)) {
    fgrid.setcolcount(3);
    fgrid.setinvisiblecols(1);
    clear();
}

std::string TAlbumExplorer::hitLabel() const {
    if (empty())
        return std::string(suchmsg::kKeineAlben);
    // For example, 12 rows give the prefix, then "12", then the suffix.
    return std::string(suchmsg::kAlbenPrefix) + std::to_string(fgrid.rowcount()) +
           std::string(suchmsg::kAlben);
}

void TAlbumExplorer::clear() {
    fgrid.clearlikestringgrid();
}

bool TAlbumExplorer::empty() const {
    // A single row with an empty name counts as empty, just like no rows at all.
    return fgrid.rowcount() == 0 ||
           (fgrid.rowcount() == 1 && fgrid.getcell(kAlbenColName, 0).empty());
}

bool TAlbumExplorer::begin(const std::string& term) {
    // The term is remembered before the emptiness check, so an empty term also passes through
    // suchbegriffmerken.
    konfigUpdate([&](RKonfig& cfg) { suchbegriffmerken(cfg.suchbegriff_alb, term); });
    clear();
    return !term.empty();
}

std::vector<std::string> TAlbumExplorer::history() {
    return suchbegriffauswahl(konfig().suchbegriff_alb);
}

std::optional<std::vector<RAlbumtreffer>> TAlbumExplorer::collect(
    TDbDynGrid& index, const std::function<bool()>& load, const std::string& term, char32_t mode,
    const std::function<void()>& tick) {
    // Loads only when no index is attached (mode below 1) and a loader is given; the second check
    // also rejects a loader that reports success but attaches nothing.
    if (index.db_getmode() < 1 && !(load && load()))
        return std::nullopt;
    if (index.db_getmode() < 1)
        return std::nullopt;
    return albensuche(index, term, mode, tick);
}

void TAlbumExplorer::show(const std::vector<RAlbumtreffer>& albums) {
    clear();
    if (albums.empty())
        return;
    // The rows are sized once; then each album fills its name, file count and first index row.
    fgrid.setrowcount(static_cast<int32_t>(albums.size()));
    for (size_t i = 0; i < albums.size(); ++i) {
        const auto row = static_cast<int32_t>(i);
        fgrid.setcell(kAlbenColName, row, albums[i].name);
        fgrid.setcell(kAlbenColCount, row, std::to_string(albums[i].anzahl));
        fgrid.setcell(kAlbenColFirstRow, row, std::to_string(albums[i].ersteZeile));
    }
}

std::string TAlbumExplorer::albumName(int32_t row) const {
    if (row < 0 || row >= fgrid.rowcount())
        return {};
    return fgrid.getcell(kAlbenColName, row);
}

bool TAlbumExplorer::choose(int32_t row, TAlbumExplorerHost& host) const {
    const std::string name = albumName(row);
    if (name.empty())
        return false;
    // The quotes make the main search take the name as one exact term.
    host.searchForAlbum("\"" + name + "\"");
    return true;
}

void TAlbumExplorer::appendToPlaylist(int32_t row, TAlbumExplorerHost& host) const {
    // Appends only when the search ran, which means the row has a name.
    if (choose(row, host))
        host.appendShownToPlaylist();
}

// The path of the album's first file; empty when the row holds no valid index row.
std::string TAlbumExplorer::firstFile(int32_t row, TDbDynGrid& index) const {
    if (albumName(row).empty())
        return {};
    const std::string cell = trim(fgrid.getcell(kAlbenColFirstRow, row));
    int64_t r = -1;
    // The whole trimmed cell must parse and lie within the index rows; "12x", "-1" or a number
    // past the last row gives an empty path.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), r);
    if (error != std::errc() || end != cell.data() + cell.size() || r < 0 || r >= index.rowcount())
        return {};
    return trim(index.getcell(kMiColPath, r));
}

void TAlbumExplorer::showCover(int32_t row, TDbDynGrid& index, TAlbumExplorerHost& host) const {
    const std::string file = firstFile(row, index);
    if (file.empty())
        return;
    const std::string folder = folderof(file);
    // Looks for the cover in the first file's folder, using the configured cover file option.
    const std::string cover = findcoverinfolder(konfig().coveroptdatei, folder);
    if (cover.empty()) {
        dialogs().information(dbFormat(suchmsg::kKeinCoverImOrdner, {folder}));
        return;
    }
    host.showPicture(cover);
}

void TAlbumExplorer::openFolder(int32_t row, TDbDynGrid& index, TAlbumExplorerHost& host) const {
    const std::string file = firstFile(row, index);
    if (!file.empty())
        host.openFolderOf(file);
}

bool TAlbumExplorer::browse(TAlbumExplorerHost& host) const {
    // With an empty list, the answer is the user's choice to load every album. Otherwise the
    // browser opens here, and false tells the caller nothing more is needed.
    if (empty())
        return dialogs().confirmYesNo(suchmsg::kStoebernAlleLaden);
    browseLoaded(host);
    return false;
}

void TAlbumExplorer::browseLoaded(TAlbumExplorerHost& host) const {
    if (empty()) {
        dialogs().information(suchmsg::kKeineAlbenZumStoebern);
        return;
    }
    trace(suchmsg::kTraceStoebern);
    // Covers every row, from 0 to rowcount - 1.
    host.browseAlbums(0, fgrid.rowcount() - 1);
}

void TAlbumExplorer::chooseMode(const RAlbumMode& mode) {
    // The trace line comes first, then the mode letter is stored in the configuration.
    trace(mode.trace);
    konfigUpdate([&](RKonfig& cfg) { cfg.Suchalbum = mode.letter; });
}

}  // namespace pk
