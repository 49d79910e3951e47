#pragma once
// Tuserplayliste: the user playlist. Its list is a three-column string grid (display text with
// two leading blanks, information text, hidden full path) persisted as extended M3U; this class
// holds every rule of the playlist window so the window only wires controls to it.
#include <cstdint>
#include <string>
#include <vector>

#include "lists/dyngrid_unit.h"
#include "playlists/m3u_unit.h"
#include "playlists/playlist_entry.h"
#include "playlists/userplaylist_host.h"

namespace pk {

inline constexpr int32_t kUpColDisplay = 0;
inline constexpr int32_t kUpColInfo = 1;
inline constexpr int32_t kUpColPath = 2;

// Column widths of the playlist grid (`setgrid`): the information column is `Spaltenposition`
// wide and the display column takes the rest, but keeps 50 pixels on a narrow grid.
struct RUpColumnWidths {
    int32_t display = 0;
    int32_t info = 0;
};
RUpColumnWidths upcolumnwidths(int32_t gridwidth, int32_t spaltenposition);

// Setting userplaylistemode.
enum class TPlaylistMode : int32_t { playlist = 0, waitlist = 1 };

enum class TLoadResult { loaded, missing, error };
enum class TSaveResult { saved, cancelled, failed };

class TUserPlaylist {
  public:
    // `datapath`: the program's data folder; `host` may be null (no players, no dialogs).
    explicit TUserPlaylist(std::string datapath, TUserPlaylistHost* host = nullptr);
    TUserPlaylist(const TUserPlaylist&) = delete;
    TUserPlaylist& operator=(const TUserPlaylist&) = delete;

    TdynGrid& grid() { return fgrid; }
    const TdynGrid& grid() const { return fgrid; }
    void sethost(TUserPlaylistHost* host) { fhost = host; }
    void setfileinfo(TPlaylistFileInfo* info) { finfo = info; }

    // The current row: the display grid's when one is attached.
    int32_t cursor() const;
    void setcursor(int32_t r);
    int32_t highlight() const { return fgrid.highlightrow(); }
    void sethighlight(int32_t r) { fgrid.sethighlightrow(r); }
    static TPlaylistMode mode();

    int32_t rowcount() const { return fgrid.rowcount(); }
    bool isempty() const;
    bool hasentry(int32_t r) const;
    std::string path(int32_t r) const;
    // Entries counted for the status line: one less when the last row is blank.
    int32_t entrycount() const;
    std::string countlabel() const;
    std::vector<RM3uEntry> entries() const;

    // Add entry: empty list -> row 0, r beyond the last row -> appended, else inserted at r.
    // A file name with a line break is refused with a warning (false): no playlist file can
    // hold it.
    bool addfile(const std::string& datei, std::string inf, const std::string& inf2, int32_t r,
                 bool setpos);
    void append(const RM3uEntry& entry) {
        addfile(entry.path, entry.display, entry.info, rowcount(), false);
    }
    // Removes a row whose display text is set; the highlight follows.
    void removeentry(int32_t a);
    // "Alle Dateien aus Liste entfernen": asks first.
    void removeall();
    void leeren();
    // Reordering by dragging: exchanges two rows; the highlight follows the moved entry.
    void swaprows(int32_t a, int32_t b);
    void dragstart(int32_t r) { fdragrow = r; }
    void dragover(int32_t r);
    void dragend() { fdragrow = -1; }

    // Loads and appends a playlist file; the cursor goes to row 0 once the file is open.
    TLoadResult laden(const std::string& file, bool showmissing);
    // Saves; with `askoverwrite` an existing file is kept unless the user says Yes.
    TSaveResult speichern(const std::string& file, bool askoverwrite);
    std::string defaultfile() const;
    std::string playlistfolder() const;
    void defaultladen();
    bool defaultspeichern();
    // File menu.
    bool menuladen(const std::string& file, bool append);
    bool menuspeichern(const std::string& file);
    bool menuloeschen(const std::string& file);
    // Files dropped from the shell: playlists are appended, other files added and selected.
    // False when a playlist could not be loaded or a file was refused (each warned about).
    bool dropfiles(const std::vector<std::string>& files, bool mainwindowenabled = true);
    // Window closed: trace, save the default list; false when it was not visible.
    void formclose(bool wasvisible);

    // Play, pre-listen, tag editor (userplaylist_play.cpp).
    void abspielen(int32_t p);
    void playcurrent();
    void prevnext(int direction);
    void vorhoeren();
    // The console's pre-listen previous / next: moves the cursor one up (-1) or down (1) when
    // there is a row, then pre-listens it.
    void prelistenstep(int direction);
    void dateiinfo();

    // Search, copy, clipboard, size (userplaylist_tools.cpp).
    void upsuche();
    // The window forgets the previous search term each time it is prepared.
    void clearsearchterm() { fsearchterm.clear(); }
    void copyall();
    void clipboard();
    int64_t totalbytes() const;
    void totalsize();

    // Check and repair through the media index (userplaylist_repair.cpp).
    void checkrepair();
    struct RRepairCount {
        int64_t faulty = 0;
        int64_t repaired = 0;
    };
    RRepairCount repair(TDbDynGrid& index, std::string& error);
    bool writereport(const std::string& file) const;

  private:
    bool currententry(int32_t& r) const;
    // The current entry for an action on its file, with the information thread stopped.
    bool fileaction(int32_t& r);
    void addrow(const RM3uEntry& entry, int32_t r);
    void moverows(int32_t from, int32_t to);
    TLoadResult readfile(const std::string& file);
    void report(const std::string& error) const;
    TPlaylistPlayer* player() const { return fhost ? fhost->player() : nullptr; }

    std::string fdatapath;
    TUserPlaylistHost* fhost;
    TPlaylistFileInfo* finfo = nullptr;
    TTagFileInfo fdefaultinfo;
    TdynGrid fgrid;
    int32_t fcursor = 0;
    int32_t fdragrow = -1;
    std::string fsearchterm;
    std::string flastfolder;
};

}  // namespace pk
