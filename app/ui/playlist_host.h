#pragma once
// The user playlist in the program: its window with the import and export windows, what the
// playlist asks of the rest of the program (players, information thread, tag editor, status
// dialog, clipboard, media index, text editor), and its place in the console's title choice.
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "playlists/ui/userplayliste_qt.h"
#include "playlists/userplaylist_host.h"
#include "playlists/userplaylist_protocol.h"

class QWidget;

namespace pk {

class TProgramWindows;
class TUserPlaylist;
struct RKonfig;

class TPlaylistHost : public TUserPlaylistHost {
  public:
    // What only the main window can do; every part may be absent.
    struct RHooks {
        std::function<TStatusdlg*()> status;
        std::function<void()> stopInfoThread;
        std::function<void()> monitorOff;
        std::function<void(const std::string&)> tagEditor;
        std::function<TDbDynGrid*()> mediaIndex;
        std::function<void(bool)> wait;
        std::function<void(bool)> busy;  // the program's windows rest during long file work
        std::function<void()> continuousPlay;
        std::function<bool()> mainWindowEnabled;
        std::function<void()> print;  // "Playliste drucken"
    };

    // `protocol` null: no players (the list only keeps files).
    TPlaylistHost(TUserPlaylist& list, TPlayerProtocol* protocol, RHooks hooks);
    ~TPlaylistHost() override;

    // Makes the playlist window and its import and export windows and puts them in the places
    // of their classes; the playlist window docks below `mainWindow`.
    void adoptWindows(TProgramWindows& windows, QWidget& mainWindow);
    TuserplaylisteQt* window() const { return window_; }
    bool shown() const;
    // Binds the grid to the settings: sub-columns, their widths, the list font.
    void bindGrid(const RKonfig& cfg);
    // The main window's append: at the end of the list, the cursor stays.
    bool append(const std::string& path, const std::string& display, const std::string& info);
    TTitleList& titles() { return titles_; }

    // TUserPlaylistHost
    TPlaylistPlayer* player() override { return player_.get(); }
    TStatusdlg* status() override;
    void stopinfothread() override;
    void monitoroff() override;
    void opentageditor(const std::string& path) override;
    void setclipboardfiles(const std::vector<std::string>& paths) override;
    TDbDynGrid* mediaindex() override;
    void showwait(bool visible) override;
    void runwork(const std::function<void()>& work) override;
    PcbOffThread filework() override;
    void opentexteditor(const std::string& file) override;

  private:
    TUserPlaylist& list_;
    RHooks hooks_;
    std::unique_ptr<TProtocolPlaylistPlayer> player_;
    TUserPlaylistTitles titles_;
    TProgramWindows* windows_ = nullptr;
    QPointer<TuserplaylisteQt> window_;
};

}  // namespace pk
