// The main window's user playlist: the list made with the other parts, its window put in the
// place of its class, the main window's append and the console's title choice reaching it.
#include "app/ui/index_host.h"
#include "app/ui/mainform.h"
#include "app/ui/playback_host.h"
#include "app/ui/playlist_host.h"
#include "app/ui/program_windows.h"
#include "app/ui/remote_host.h"
#include "playlists/ui/userplayliste_qt.h"
#include "playlists/userplaylist_unit.h"
#include "search/query/search_control.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/printform.h"
#include "search/ui/search_panel.h"

namespace pk {

namespace {

constexpr int32_t kTitleModePlaylist = 3;  // "PN"

}  // namespace

void TMainform::openPlaylist() {
    playlist_ = std::make_unique<TUserPlaylist>(startup_.state().dataPath);
    TPlaylistHost::RHooks hooks;
    hooks.status = [this] { return &statusDialog(); };
    hooks.stopInfoThread = [this] { stopInfoThread(); };
    hooks.monitorOff = [this] { consoleMonitorOff(); };
    hooks.tagEditor = [this](const std::string& file) { showTagEditor(file); };
    hooks.mediaIndex = [this] { return playlistIndex(); };
    hooks.wait = [this](bool on) { on ? showWaitPanel() : hideWaitPanel(); };
    hooks.busy = [this](bool on) { setWindowsEnabled(!on); };
    hooks.continuousPlay = [this] {
        if (playback_ && playback_->opened())
            playback_->controls().continuousplay(kTitleModePlaylist);
    };
    hooks.mainWindowEnabled = [this] { return isEnabled(); };
    hooks.print = [this] { printPlaylist(); };
    playlistHost_ = std::make_unique<TPlaylistHost>(
        *playlist_, playback_->opened() ? &playback_->protocol() : nullptr, std::move(hooks));
    playback_->setPlaylist(
        &playlistHost_->titles(), [this] { return playlistShown(); },
        [this](int direction) { playlist_->prelistenstep(direction); });
    if (remote_) {
        remote_->onPrelistenCurrentRow = [this] {
            if (playlistShown())
                playlist_->vorhoeren();
            else
                run(TMainAction::prelisten);
        };
    }
}

void TMainform::attachPlaylistWindows() {
    if (playlistHost_ && windows_)
        playlistHost_->adoptWindows(*windows_, *this);
}

// The loaded index, loaded as the search loads it when none is; null after emptying the
// result grid when that fails.
TDbDynGrid* TMainform::playlistIndex() {
    if (!index_ || !searchControl_ || searching_)
        return nullptr;
    if (index_->loaded())
        return &index_->index();
    index_->select(search_->indexText());
    if (searchControl_->laden(search_->allIndexes()))
        return &index_->index();
    searchControl_->schliessen();
    return nullptr;
}

bool TMainform::playlistShown() {
    return playlistHost_ && playlistHost_->shown();
}

// A file the list refuses has been warned about by the list; the files after it still go in.
bool TMainform::appendToPlaylist(const std::string& path, const std::string& display,
                                 const std::string& info, std::string& error) {
    if (!playlistHost_) {
        error = "Die Playliste ist nicht geöffnet.";
        return false;
    }
    playlistHost_->append(path, display, info);
    return true;
}

// "Playliste drucken": the list print over the playlist's rows.
void TMainform::printPlaylist() {
    auto* print = windows_ ? windows_->as<Tprintform>("Tprintform") : nullptr;
    if (!print || !playlist_)
        return;
    print->listedrucken(Drucklistenart::playliste, [this](bool) {
        const TdynGrid& grid = playlist_->grid();
        std::vector<RDruckzeile> rows;
        for (int32_t r = 0; r < grid.rowcount(); ++r) {
            const std::string path = grid.getcell(kUpColPath, r);
            if (!path.empty())
                rows.push_back({grid.getcell(kUpColDisplay, r), grid.getcell(kUpColInfo, r), path});
        }
        return rows;
    });
}

}  // namespace pk
