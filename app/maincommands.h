#pragma once
// The main window's commands on the result grid: play, append, pre-listen, mark, delete, copy,
// open, show, sort, help and the tray's close check. The window only wires buttons, keys and
// menus to these calls; what only a window can do it offers through TMainCommandHost.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "playback/players/player_ports.h"
#include "search/resultgrid/resultgrid_sort.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

class TPlayerProtocol;
class TStatusdlg;

// Choices of the clipboard window "Datei(en) in die Zwischenablage kopieren".
enum clipboardchoice : int {
    cc_geschlossen = 0,
    cc_aktuelle = 1,
    cc_markierte = 2,
    cc_gezeigte = 3,
};

// What only the main window can do. Every call runs on the user-interface thread.
class TMainCommandHost {
  public:
    virtual ~TMainCommandHost() = default;

    // The result grid's selected row (-1: none), and selecting one.
    virtual int32_t currentRow() = 0;
    virtual void setCurrentRow(int32_t row) = 0;
    virtual void focusGrid() = 0;
    virtual bool mainWindowVisible() = 0;
    virtual bool mainWindowEnabled() = 0;

    // The wait panel with the coffee cup; a tick lets its picture turn (at most once a second),
    // repainted at once without handling other events.
    virtual void showWaitPanel() = 0;
    virtual void hideWaitPanel() = 0;
    virtual void tickWaitPanel() = 0;

    // The internal playlist window: shown, and appending a file at its end. False with the
    // reason in `error` when it fails.
    virtual bool playlistShown() = 0;
    virtual bool appendToPlaylist(const std::string& path, const std::string& display,
                                  const std::string& info, std::string& error) = 0;

    // The additional-information thread.
    virtual void stopInfoThread() = 0;
    virtual void startInfoThread() = 0;
    // True while it has not yet read every shown row.
    virtual bool infoThreadReading() = 0;

    // Runs the current search again (the grid is refilled).
    virtual void rerunSearch() = 0;
    // The hit count label ("12 Dat."), for the sort command's trace.
    virtual std::string hitCountText() = 0;

    // Puts the local files on the clipboard as a file list (text/uri-list).
    virtual void putFilesOnClipboard(const std::vector<std::string>& files) = 0;
    // The choice window "Datei(en) in die Zwischenablage kopieren": a clipboardchoice.
    virtual int chooseClipboardScope() = 0;

    virtual void showPicture(const std::string& path) = 0;
    // Fills the information box (Tzinfviewer) from the row and shows it.
    virtual void showInfoBox(int32_t row) = 0;
    // The program's status dialog.
    virtual TStatusdlg& statusDialog() = 0;

    // The player console: monitor off (pre-listen) and continuous playback ("Absp.").
    virtual void consoleMonitorOff() = 0;
    virtual void consoleContinuousPlay() = 0;
    // Long work on the grid (a sort): `work` may run on another thread while the grid rests,
    // `done` runs afterwards on this one. At once here by default.
    virtual void runGridWork(std::function<void()> work, std::function<void()> done) {
        work();
        done();
    }
};

// Runs a program and waits for its end (bounded); true when it exited with 0.
using PcbRunProgram =
    std::function<bool(const std::string& program, const std::vector<std::string>& args)>;
// Sleeps the user-interface thread (the pause between files appended to a player).
using PcbSleep = std::function<void(int64_t ms)>;

// What the commands take from the program around them; every empty part gets the system's.
struct RMainCommandEnv {
    std::string startPath;                 // folder of the program: the manual lies there
    TProgramLauncher* launcher = nullptr;  // folders, the manual, the file of "öffnen mit"
    PcbRunProgram runAndWait;              // the desktop's "open with" chooser
    PcbSleep sleep;
    PcbRandom random;      // "zufällig mischen"
    PcbOpenLink openLink;  // web-index links the browser fetches
};

class TMainCommands {
  public:
    // `protocol` may be null until the configuration is loaded (setProtocol).
    TMainCommands(TResultGrid& grid, TPlayerProtocol* protocol, TMainCommandHost& host,
                  RMainCommandEnv env = {});
    void setProtocol(TPlayerProtocol* protocol) { protocol_ = protocol; }
    TResultGrid& grid() { return grid_; }
    TMainCommandHost& host() { return host_; }

    // Play. play(): the current row becomes the highlighted row and is played (menu, tool
    // button 1). playRow(): the row with destination 0 (target player), 1 or 2 (Player1's /
    // Player2's playlist); false when nothing was handed over.
    void play(int destination = 0);
    bool playRow(int32_t row, int destination);
    // Enter and double click: play or append, by DOPPELKLICKMP3STARTEN.
    void activate();
    void previous();        // "vorh."
    void next();            // "nächst."
    void continuousPlay();  // "Absp."

    // Append to the playlist (the internal one when shown, else the target player's).
    void append();
    void appendMarked();
    void appendAllShown();
    // "<" (1) and ">" (2): append to Player1's / Player2's own playlist.
    void appendToPlayer(int player);
    void prelisten();

    // "+" and tool button 6: toggles the current row's mark. Mark all / unmark all with their
    // check.
    void toggleMark();
    void markAll();
    void unmarkAll();

    void deleteFile();
    void deleteMarked();
    void fastCopy();
    void copyToClipboard();
    void openFolder();
    // The folder of a file in the file manager (the download folder for a web address).
    void openFolderOf(const std::string& path);
    void openWith();
    void coverFromFolder();
    void infoBox();
    void totalPlayingTime();
    void help();

    // Sort by kind 1 to 16 in the direction of `sortaufsteigend`; kind 0 shuffles.
    bool sort(int kind);
    // The tray menu's "Programm beenden": true when the window may close now.
    bool trayClose();
    // The button "<  >" released at `pressX`: the new `Spaltenposition` (also stored); the
    // window then lays out the result and playlist grids.
    int32_t columnWidthButton(int32_t pressX, int32_t buttonWidth, int32_t gridWidth);

  private:
    bool currentRowOrMessage(int32_t& row);
    bool localFile(int32_t row, std::string& path);
    void recordRow(int32_t row, const std::string& path);
    bool appendRow(int32_t row, const std::string& path, std::string& error);
    void reselect(int32_t row);
    std::vector<std::string> collectLocalFiles(bool markedOnly);
    void showWait();
    void hideWait();
    void waitTick();
    void sleepMs(int64_t ms);

    TResultGrid& grid_;
    TPlayerProtocol* protocol_;
    TMainCommandHost& host_;
    RMainCommandEnv env_;
    TSystemProgramLauncher systemLauncher_;
    bool allShown_ = false;
};

// The new `Spaltenposition` after a release on the "<  >" button: the left half widens the
// information column by 10 (while it stays 20 narrower than the grid), the right half narrows
// it by 10 (while it is wider than 20); never wider than the grid less 50, never below 0.
int32_t spaltenpositionNachKlick(int32_t pressX, int32_t buttonWidth, int32_t current,
                                 int32_t gridWidth);

}  // namespace pk
