/*
 * Connects a user playlist to the rest of the program. The host registers itself with the list on
 * construction and removes itself on destruction, so the list must outlive it. Requests from the
 * list are forwarded to optional hooks; an unset hook makes the call do nothing or yield null.
 * Until adoptWindows runs, window_ is null, so shown returns false and bindGrid does nothing.
 */
#include "app/ui/playlist_host.h"

#include <QWidget>

#include "app/ui/editordlg.h"
#include "app/ui/program_windows.h"
#include "platform/ui/background_task.h"
#include "platform/ui/clipboard_files.h"
#include "playlists/ui/playlistexport_qt.h"
#include "playlists/ui/playlistimport_qt.h"
#include "playlists/ui/userplaylist_model.h"
#include "playlists/ui/userplaylist_view.h"
#include "playlists/ui/userplayliste_qt.h"
#include "playlists/userplaylist_unit.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"

namespace pk {

TPlaylistHost::TPlaylistHost(TUserPlaylist& list, TPlayerProtocol* protocol, RHooks hooks)
    : list_(list),
      hooks_(std::move(hooks)),
      player_(protocol ? std::make_unique<TProtocolPlaylistPlayer>(*protocol) : nullptr),
      titles_(list) {
    list_.sethost(this);
}

TPlaylistHost::~TPlaylistHost() {
    list_.sethost(nullptr);
}

void TPlaylistHost::adoptWindows(TProgramWindows& windows, QWidget& mainWindow) {
    windows_ = &windows;
    auto window = std::make_unique<TuserplaylisteQt>(list_);
    auto import = std::make_unique<TuserplaylistenimportQt>(list_);
    auto exporter = std::make_unique<TuserplaylistenexportQt>(list_);
    // The import and export windows are linked while this code still holds them; their ownership
    // then moves into the windows collection, which keeps them.
    window->setImportExport(import.get(), exporter.get());
    window->setHooks({hooks_.continuousPlay, hooks_.mainWindowEnabled, hooks_.print});
    window->follow(&mainWindow);
    // window_ is a QPointer, so it turns null if the window is destroyed later, and shown and
    // bindGrid check it.
    window_ = window.get();
    windows.adopt("Tuserplaylistenimport", std::move(import));
    windows.adopt("Tuserplaylistenexport", std::move(exporter));
    windows.adopt("Tuserplayliste", std::move(window));
}

bool TPlaylistHost::shown() const {
    return window_ && window_->isVisible();
}

void TPlaylistHost::bindGrid(const RKonfig& cfg) {
    if (!window_)
        return;
    window_->model().applySettings(cfg);
    setsubspaltenbreiten(list_.grid(), cfg.zinfbreiten, cfg.zinfauswahl);
    window_->setgrid();
}

bool TPlaylistHost::append(const std::string& path, const std::string& display,
                           const std::string& info) {
    // The row index equals the current count, so the file goes after the last row.
    return list_.addfile(path, display, info, list_.rowcount(), false);
}

TStatusdlg* TPlaylistHost::status() {
    return hooks_.status ? hooks_.status() : nullptr;
}

void TPlaylistHost::stopinfothread() {
    if (hooks_.stopInfoThread)
        hooks_.stopInfoThread();
}

void TPlaylistHost::monitoroff() {
    if (hooks_.monitorOff)
        hooks_.monitorOff();
}

void TPlaylistHost::opentageditor(const std::string& path) {
    if (hooks_.tagEditor)
        hooks_.tagEditor(path);
}

void TPlaylistHost::setclipboardfiles(const std::vector<std::string>& paths) {
    copyFilesToClipboard(paths);
}

TDbDynGrid* TPlaylistHost::mediaindex() {
    return hooks_.mediaIndex ? hooks_.mediaIndex() : nullptr;
}

void TPlaylistHost::showwait(bool visible) {
    if (hooks_.wait)
        hooks_.wait(visible);
}

// The windows rest while the scan runs: the list keeps its rows until the repair applies.
void TPlaylistHost::runwork(const std::function<void()>& work) {
    // busy is told true before the work and false only after runAndWait returns.
    if (hooks_.busy)
        hooks_.busy(true);
    runAndWait(work);
    if (hooks_.busy)
        hooks_.busy(false);
}

PcbOffThread TPlaylistHost::filework() {
    // Hands back the runner itself, so callers run file work the same way but without the busy
    // hooks.
    return runAndWait;
}

void TPlaylistHost::opentexteditor(const std::string& file) {
    // Without adopted windows or a TEditorDlg under that class name, the file is not opened.
    if (auto* editor = windows_ ? windows_->as<TEditorDlg>("TEditorDlg") : nullptr)
        editor->openFile(file);
}

}  // namespace pk
