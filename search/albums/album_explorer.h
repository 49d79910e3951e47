#pragma once
// The album explorer as logic: its album grid "Albenexplorer_ERG" (name, number of files, index
// row of the first file; the last column hidden), the hit label, the album history, and what
// its commands do with a row. The window and the main window are reached through the host.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/dyngrid_unit.h"
#include "search/albums/search_albums.h"

namespace pk {

class TDbDynGrid;

inline constexpr std::string_view kAlbenGridName = "Albenexplorer_ERG";
inline constexpr int32_t kAlbenColName = 0;
inline constexpr int32_t kAlbenColCount = 1;
inline constexpr int32_t kAlbenColFirstRow = 2;

// What the album explorer asks of the program around it.
class TAlbumExplorerHost {
  public:
    virtual ~TAlbumExplorerHost() = default;
    // The main search for exactly this album (source "Album", method "genau", the quoted term).
    virtual void searchForAlbum(const std::string& quotedName) = 0;
    // "Alle gezeigten zu Playliste hinzufügen" of the main window.
    virtual void appendShownToPlaylist() = 0;
    // The file's folder in the file manager (the download folder for a web address).
    virtual void openFolderOf(const std::string& file) = 0;
    virtual void showPicture(const std::string& path) = 0;
    // The cover browser over the album rows first..last.
    virtual void browseAlbums(int32_t first, int32_t last) = 0;
};

// The four mode buttons: their search letter and trace line.
struct RAlbumMode {
    char32_t letter;
    std::string_view caption;
    std::string_view objectName;
    std::string_view trace;
};
inline constexpr RAlbumMode kAlbumModes[] = {
    {U't', "Album", "check_TagAlbum", "Albenexplorer.check_TagAlbum_Mouseup"},
    {U'v', "Verzeichnis", "check_Verz", "Albenexplorer.check_Verz_Mouseup"},
    {U'l', "alle", "check_Auto", "Albenexplorer.check_Auto_Mouseup"},
    {U'a', "Titel/Artist", "check_TagTitelArtist", "Albenexplorer.check_TagTitelArtist_Mouseup"},
};

// Where the explorer stands: at the main window's right edge, as high as it, 230 pixels wide at
// 96 dots per inch.
struct RExplorerPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
inline constexpr int kExplorerMinWidth = 230;
inline constexpr int kExplorerMinHeight = 200;
RExplorerPlace explorerplace(int mainLeft, int mainTop, int mainWidth, int mainHeight, double dpi);

class TAlbumExplorer {
  public:
    TAlbumExplorer();

    TdynGrid& grid() { return fgrid; }
    const TdynGrid& grid() const { return fgrid; }
    // "=> N Alben " or "=> 0 Alben".
    std::string hitLabel() const;

    // Start of an album search: the term goes into the history (`suchbegriff_alb`) and the list
    // empties. False when the term is empty (nothing to search).
    bool begin(const std::string& term);
    // The history's entries for the input's drop-down list.
    static std::vector<std::string> history();
    // The walk (on any thread): loads the index through `load` when none is attached; no value
    // when that fails (the caller closes the index and warns with kKeinIndexGeladen).
    static std::optional<std::vector<RAlbumtreffer>> collect(
        TDbDynGrid& index, const std::function<bool()>& load, const std::string& term,
        char32_t mode, const std::function<void()>& tick = {});
    void show(const std::vector<RAlbumtreffer>& albums);
    // Empties the list (a new index in the main window).
    void clear();

    // The album of a row; empty for the blank row or a row out of range.
    std::string albumName(int32_t row) const;
    // Chooses the album of the row: the main search for it. False for a blank row.
    bool choose(int32_t row, TAlbumExplorerHost& host) const;
    // "Dateien dieses Albums zur Playliste hinzufügen".
    void appendToPlaylist(int32_t row, TAlbumExplorerHost& host) const;
    // "Cover anzeigen": the cover picture of the album's first file's folder, or the message.
    void showCover(int32_t row, TDbDynGrid& index, TAlbumExplorerHost& host) const;
    // "Verzeichnis im Explorer öffnen".
    void openFolder(int32_t row, TDbDynGrid& index, TAlbumExplorerHost& host) const;
    // "Stöbern": opens the cover browser over the list. With an empty list it asks whether to
    // load every album; true: the caller runs "Alle", then `browseLoaded`.
    bool browse(TAlbumExplorerHost& host) const;
    void browseLoaded(TAlbumExplorerHost& host) const;
    // A mode button: the trace line and the configured mode.
    static void chooseMode(const RAlbumMode& mode);

  private:
    bool empty() const;
    std::string firstFile(int32_t row, TDbDynGrid& index) const;

    TdynGrid fgrid;
};

}  // namespace pk
