#pragma once
// The main window: search controls, result grid, tool bar, buttons and the player console. Its
// start-up, start timer and close follow TMainformStartup; its commands run in TMainCommands.
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/main_actions.h"
#include "app/maincommands.h"
#include "app/startup.h"
#include "search/albums/album_explorer.h"
#include "search/albums/album_flow.h"

class QPushButton;
class QToolBar;

namespace pk {

class TProgramWindows;
class TMPCPanel;
class TPlaybackHost;
class TRemoteHost;
class TIndexHost;
class TSearchPanel;
class TSortMenu;
class TResultGrid;
class TResultGridModel;
class TResultGridView;
class TResultInfoHost;
class TSuchsteuerung;
class TWaitPanel;
class TTwoHalfButton;
class TTray;
class TUserPlaylist;
class TPlaylistHost;
class TIndexWindows;
class Tzinfviewer;
class TAlbenExplorer;
class TTageditorHost;
class Talbflow;

class TMainform : public QMainWindow,
                  public StartupHost,
                  public TMainCommandHost,
                  public TAlbumExplorerHost,
                  public TAlbumFlowHost {
    Q_OBJECT
  public:
    explicit TMainform(StartupServices& services = systemStartupServices());
    ~TMainform() override;

    // Runs the creation sequence; false when the program must end (a warning was shown).
    bool FormCreate(const RStartupInput& input);
    // The other windows, created after the main window.
    void attachWindows(TProgramWindows* windows);
    const TMainformStartup& startup() const { return startup_; }
    // Null until the configuration is loaded.
    TPlaybackHost* playback() { return playback_.get(); }
    TRemoteHost* remote() { return remote_.get(); }
    TResultGrid* results() { return results_.get(); }
    TMainCommands* commands() { return commands_.get(); }
    TSearchPanel* searchPanel() { return search_; }
    TResultGridView* resultView() { return grid_; }
    TIndexWindows* indexWindows() { return indexWindows_.get(); }
    bool searching() const { return searching_; }
    // Runs a main window command as its menu item, tool button or key does.
    void run(TMainAction action);

    using QMainWindow::isVisible;

    // StartupHost
    void perform(HostStep step) override;
    void setCaption(std::string_view caption) override;
    void showLogo(std::string_view text) override;
    void showNotice(std::string_view text) override;
    void wait(int milliseconds) override;
    bool isVisible(HostWindow window) override;
    int playlistRowCount() override;
    void selectPlaylistRow(int row) override;
    std::string indexSelectorText() override;
    void setWindowsEnabled(bool enabled) override;

    // TMainCommandHost
    int32_t currentRow() override;
    void setCurrentRow(int32_t row) override;
    void focusGrid() override;
    bool mainWindowVisible() override;
    bool mainWindowEnabled() override;
    void showWaitPanel() override;
    void hideWaitPanel() override;
    void tickWaitPanel() override;
    bool playlistShown() override;
    bool appendToPlaylist(const std::string& path, const std::string& display,
                          const std::string& info, std::string& error) override;
    void stopInfoThread() override;
    void startInfoThread() override;
    bool infoThreadReading() override;
    void rerunSearch() override;
    std::string hitCountText() override;
    void putFilesOnClipboard(const std::vector<std::string>& files) override;
    int chooseClipboardScope() override;
    void showPicture(const std::string& path) override;
    void showInfoBox(int32_t row) override;
    TStatusdlg& statusDialog() override;
    void consoleMonitorOff() override;
    void consoleContinuousPlay() override;
    void runGridWork(std::function<void()> work, std::function<void()> done) override;

    // TAlbumExplorerHost (showPicture above serves both)
    void searchForAlbum(const std::string& quotedName) override;
    void appendShownToPlaylist() override;
    void openFolderOf(const std::string& file) override;
    void browseAlbums(int32_t first, int32_t last) override;

    // TAlbumFlowHost
    bool openAlbum(int32_t row, std::function<void()> shown) override;
    std::vector<std::string> resultTitles() override;
    void playResult(int32_t row) override;
    int32_t faderpos() override;
    RFlowPlayer player(int number) override;
    void remoteButton(int number, bool lefthalf) override;
    void playButton() override;

  Q_SIGNALS:
    // The close sequence has run; the application ends.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void keepMinimumSize();

    // Layout (mainform_layout.cpp).
    void buildLayout();
    QWidget* buildButtonColumn();
    void buildToolBar();
    QWidget* buildConsoleRow();
    void setConsoleShown(bool shown);
    // Parts made once the settings are loaded (mainform_playback.cpp).
    void openPlayback();
    void openResultGrid();
    void openIndexWindows();
    void openIndexCreation();
    void wirePlaybackWindows();
    // The configuration and index management dialogs (mainform_dialogs.cpp).
    void attachDialogs();
    void attachKonfigDialog();
    void attachIndexManagement();
    // Start and close steps (mainform_host.cpp).
    void performStart(HostStep step);
    void performClose(HostStep step);
    void showWindow(std::string_view className, bool show);
    void collectKonfig();
    void savePlacement();
    void applyStyle();
    void fillIndexSelector();
    void showTagEditor(const std::string& file);
    TTageditorHost& tagEditor();
    std::string iniPath() const;
    // The user playlist (mainform_playlist.cpp).
    void openPlaylist();
    void attachPlaylistWindows();
    TDbDynGrid* playlistIndex();
    // Search (mainform_search.cpp).
    void wireSearch();
    void prepareSearchInput();
    void searchAll();
    void indexSelectionChanged();
    void runSearch();
    void loadAndSearch(bool fromTrigger);
    void setSearchBusy(bool busy);
    void focusResultGrid();
    // Album explorer (mainform_albums.cpp).
    void openAlbumExplorer();
    void printPlaylist();
    void runAlbumSearch(const std::string& term);
    // Commands, keys and menus (mainform_commands.cpp).
    void wireResultGrid();
    void wireShortcuts();
    void showContextMenu(const QPoint& globalPos);
    void keepCurrentRowVisible();
    void openSortMenu();
    void sortBy(int kind);
    void columnWidthButtonClicked(bool lefthalf);
    void stopInfoThreadTraced(std::string_view trace);
    // Tray (mainform_tray.cpp).
    void toTray();
    void restoreFromTray();
    void quitFromTray();

    TMainformStartup startup_;
    TProgramWindows* windows_ = nullptr;
    QTimer starttimer_;
    QTimer Mainformenabledtimer_;
    QTimer Starttimer_einfuehrung_;
    QLabel* logo_ = nullptr;
    TSearchPanel* search_ = nullptr;
    QWidget* gridHolder_ = nullptr;
    TResultGridView* grid_ = nullptr;
    TTwoHalfButton* columnButton_ = nullptr;
    bool keepsMinimumSize_ = false;  // from the settings on
    QWidget* consoleButtons_ = nullptr;
    QPushButton* consoleShowButton_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    TSortMenu* sortMenu_ = nullptr;
    TWaitPanel* waitPanel_ = nullptr;
    TMPCPanel* playerConsole_ = nullptr;
    std::unique_ptr<TTray> tray_;
    std::unique_ptr<TPlaybackHost> playback_;
    std::unique_ptr<TRemoteHost> remote_;
    std::unique_ptr<TIndexHost> index_;
    std::unique_ptr<TResultGrid> results_;
    std::unique_ptr<TResultGridModel> gridModel_;
    std::unique_ptr<TSuchsteuerung> searchControl_;
    std::unique_ptr<TResultInfoHost> info_;
    std::unique_ptr<TMainCommands> commands_;
    std::unique_ptr<TResultGridPort> gridTitles_;
    std::unique_ptr<TIndexWindows> indexWindows_;
    std::unique_ptr<TUserPlaylist> playlist_;  // the default list, kept across starts
    std::unique_ptr<TPlaylistHost> playlistHost_;
    std::unique_ptr<TTageditorHost> tagEditor_;  // made at its first use
    std::unique_ptr<TAlbumExplorer> albums_;
    TAlbenExplorer* albumWindow_ = nullptr;  // owned by the program's windows
    Talbflow* albumFlow_ = nullptr;          // owned by the program's windows
    std::function<void()> afterSearch_;      // runs once the next search has shown its hits
    bool searching_ = false;
    bool trayWindowsOpen_[2] = {false, false};  // album explorer, playlist when sent to tray
};

}  // namespace pk
