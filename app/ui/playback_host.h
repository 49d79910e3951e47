#pragma once
// The main window's playback part: the player protocol, the console behind its panel, the
// loop thread and the stream information window on the bus. Parts that read settings are
// made by open(), once the configuration is loaded.
#include <functional>
#include <memory>

#include "platform/ui/qt_bus_window.h"
#include "playback/console/console_controls.h"
#include "playback/console/console_mpc.h"
#include "playback/loops/loop_button.h"
#include "playback/loops/loop_players.h"
#include "playback/loops/loop_thread.h"
#include "playback/players/player_protocol.h"
#include "playback/streaminfo/streaminfo_unit.h"
#include "playback/ui/keypad_qt.h"
#include "playback/ui/loop_window_qt.h"
#include "playback/ui/start_dialog_qt.h"

namespace pk {

class TMPCPanel;

class TPlaybackHost : public TPlayerHost {
  public:
    explicit TPlaybackHost(TMPCPanel& panel);
    ~TPlaybackHost() override;

    void open();
    bool opened() const { return mpc_ != nullptr; }
    TMPC& mpc() { return *mpc_; }
    TConsoleControls& controls() { return *controls_; }
    TPlayerProtocol& protocol() { return *protocol_; }

    std::function<void(const std::string&)> onStatusText;
    // False while a modal dialog holds the main window (the keypad then waits).
    std::function<bool()> mainwindowenabled;

    // Start and close steps.
    void startLoopThread();
    void stopLoopThread();
    void setVolumeFader();
    void initKeypad();
    void startConsoleTimer();
    void stopConsoleTimer();
    void showPlayers();
    void quitPlayers();

    // Where plays are counted; none until an index is there.
    void setRecorder(TPlayRecorder* recorder) { recorder_ = recorder; }
    // The main window's result grid as the console's title list.
    void setResultGrid(TResultGridPort* grid) { resultGrid_ = grid; }
    // The user playlist as the console's title list, whether its window is shown, and its
    // pre-listen previous / next.
    void setPlaylist(TTitleList* list, std::function<bool()> visible,
                     std::function<void(int)> prelistenStep) {
        playlist_ = list;
        playlistVisible_ = std::move(visible);
        prelistenStep_ = std::move(prelistenStep);
    }

    // TPlayerHost
    TResultGridPort* resultGrid() override { return resultGrid_; }
    TTitleList* playlist() override { return playlist_; }
    bool playlistVisible() override { return playlistVisible_ && playlistVisible_(); }
    void prelistenPlaylistStep(int direction) override {
        if (prelistenStep_)
            prelistenStep_(direction);
    }
    TStartDialog* startDialog() override;
    void refreshLoopWindow(TPlayerSlot slot) override;
    TPlayRecorder* recorder() override { return recorder_; }
    void setStatusText(const std::string& text) override;

  private:
    TMPCPanel& panel_;
    TPlayRecorder* recorder_ = nullptr;
    TResultGridPort* resultGrid_ = nullptr;
    TTitleList* playlist_ = nullptr;
    std::function<bool()> playlistVisible_;
    std::function<void(int)> prelistenStep_;
    TSystemPlayerClock clock_;
    TSystemProgramLauncher launcher_;
    TBusLoopPlayers loopPlayers_;
    Ttimerthread_Loop loopThread_;
    TStartDialogQt startDialog_;
    std::unique_ptr<TPlayerProtocol> protocol_;
    std::unique_ptr<TMPC> mpc_;
    std::unique_ptr<TConsoleControls> controls_;
    std::unique_ptr<TLoopButton> loopButton_;
    std::unique_ptr<TQtKeypad> keypad_;
    std::unique_ptr<TLoopWindow> loopWindow_;
    TStreamInfo streamInfo_;
    TQtBusWindow streamBus_{streamInfo_};
};

}  // namespace pk
