#pragma once
// The main window's start-up (FormCreate), its one-shot start timer, the welcome timer, the
// window-lock timer and the close sequence (FormCloseQuery), as logic over two ports: the
// windows (StartupHost) and the shell services (configuration, trace, processor binding).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datapath.h"
#include "settings/konfig.h"

namespace pk {

// What the sequences ask of the windows and of the subsystems that own them.
enum class HostStep {
    // FormCreate
    PrepareWindow,  // double-buffered, hints stay 10000 ms
    CreateHelpers,  // tag editor, drag source, search histories, working state reset
    StartLoopThread,
    ApplyKonfigToWindow,  // minimum size and search controls from the loaded settings
    RestorePlacement,
    ApplyDpiScaling,
    RegisterExtraExtensions,
    ApplyStyle,
    HideMainWindow,
    EnableStartTimer,
    Terminate,
    // start timer
    DisableStartTimer,
    Repaint,
    BindGrids,
    OpenDefaultPlaylist,
    ShowAlbumExplorer,
    ShowPlaylist,
    ShowMainWindow,
    SendToTray,
    SetVolumeFader,
    FillIndexSelector,
    LoadIndexAndSearch,
    HideWaitPanel,
    HideLogo,
    HidePlayerConsole,
    Relayout,
    EnableLockTimer,
    InitKeypad,
    StartConsoleTimer,
    EnableWelcomeTimer,
    // welcome timer
    DisableWelcomeTimer,
    ShowWelcome,
    RefillIndexSelector,
    OpenIndexCreation,
    // close
    StopTimers,
    StopLoopThread,
    StopInfoThread,
    ShutdownIndex,
    CollectKonfig,  // settings that record window state (open windows, selections)
    SavePlacement,
    ClearDockMarkers,
    CloseInfoViewer,
    SaveDefaultPlaylist,
    HideTray,
    ShowPlayers,
    QuitPlayers,
    CloseNotice,
};

enum class HostWindow { Main, Playlist, IndexProgress, StatusDialog, TagEditor };

class StartupHost {
  public:
    virtual ~StartupHost() = default;
    virtual void perform(HostStep step) = 0;
    virtual void setCaption(std::string_view caption) = 0;
    virtual void showLogo(std::string_view text) = 0;
    virtual void showNotice(std::string_view text) = 0;
    virtual void wait(int milliseconds) = 0;
    virtual bool isVisible(HostWindow window) = 0;
    virtual int playlistRowCount() = 0;
    virtual void selectPlaylistRow(int row) = 0;
    virtual std::string indexSelectorText() = 0;
    virtual void setWindowsEnabled(bool enabled) = 0;
};

class StartupServices {
  public:
    virtual ~StartupServices() = default;
    virtual bool bindToFirstProcessor() = 0;
    virtual RKonfigLoadResult loadKonfig(const RKonfigEnv& env) = 0;
    virtual bool saveKonfig(const RKonfigEnv& env, std::string& error) = 0;
    virtual bool traceStart(std::string_view header, std::string_view folder) = 0;
    virtual void trace(std::string_view text) = 0;
    virtual bool traceEnd(bool deleteFile) = 0;
};

// The real services: the process-wide settings and trace, the processor binding.
StartupServices& systemStartupServices();

struct RStartupInput {
    std::string executablePath;
    std::vector<std::string> arguments;  // without the program name
    DataPathBases bases;
    std::vector<std::string> installFolders;  // READPATH candidates
};
// The running process: /proc/self/exe, argv[1..], the environment's data path bases.
RStartupInput currentStartupInput(int argc, const char* const* argv);

struct RStartupState {
    std::string programVersion;
    std::string executableDate;
    std::string startPath;
    std::string dataPath;
    bool traySwitch = false;
    bool noIndexSwitch = false;
    bool showAtStart = true;
    bool newVersion = false;
    bool FbStartExecuted = false;
    bool created = false;  // FormCreate ran to its end
    bool closed = false;
};

class TMainformStartup {
  public:
    TMainformStartup(StartupHost& host, StartupServices& services);

    // False when start-up ended the program (after a warning; nothing is written).
    bool FormCreate(const RStartupInput& input);
    void starttimerTimer();
    void Starttimer_einfuehrungTimer();
    void MainformenabledtimerTimer();
    // Runs once, and only after a complete FormCreate: a failed start saves nothing.
    void FormCloseQuery();

    const RStartupState& state() const { return state_; }
    RKonfigEnv konfigEnv() const;

  private:
    bool resolvePaths(const RStartupInput& input);
    bool loadKonfiguration();
    void applySwitches(const RStartupInput& input);
    void showStartWindows();
    void finishStart();
    void startTrace();
    bool failStart(const std::string& warning);
    void closeStep(std::string_view traceLine, const std::function<void()>& step);
    void saveOnClose();
    void handlePlayers();

    StartupHost& host_;
    StartupServices& services_;
    RStartupState state_;
    std::string programFolder_;
    DataPathBases bases_;
};

// Copies the index files of `oldDataPath` into those of `dataPath` without overwriting; single
// failures are ignored. False when the old index folder cannot be read at all.
bool takeOverIndexFiles(const std::string& oldDataPath, const std::string& dataPath);

}  // namespace pk
