/*
 * Runs the main window's timed start steps through host_, keeping progress in state_.
 * starttimerTimer runs the start once, in a fixed order: grids, default playlist, restored
 * playlist row, start windows, volume, index, and last finishStart, which arms the lock, keypad,
 * console and welcome timers. The welcome timer's handler copies index files over from the old
 * product's data folder and offers an index scan when none is selected. MainformenabledtimerTimer
 * disables the windows while a progress, status or tag window is visible.
 */
#include <filesystem>

#include "app/startup.h"
#include "app/startup_messages.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/product.h"
#include "platform/textrules.h"

namespace pk {

namespace fs = std::filesystem;

void TMainformStartup::starttimerTimer() {
    if (state_.FbStartExecuted)
        return;
    // The flag is set before the first step, so every later tick returns at once.
    state_.FbStartExecuted = true;
    host_.perform(HostStep::DisableStartTimer);
    host_.perform(HostStep::Repaint);
    host_.perform(HostStep::BindGrids);
    host_.perform(HostStep::OpenDefaultPlaylist);
    int savedRow = konfig().userplaylistesavepos;
    // The saved row is used only when it lies in 0..rowCount-1. With 5 rows, a saved -1 or 5
    // leaves the selection untouched.
    if (savedRow >= 0 && savedRow < host_.playlistRowCount())
        host_.selectPlaylistRow(savedRow);
    showStartWindows();
    host_.perform(HostStep::SetVolumeFader);
    host_.showLogo(msg::kLogoReadingIndex);
    host_.perform(HostStep::FillIndexSelector);
    if (!state_.noIndexSwitch)
        host_.perform(HostStep::LoadIndexAndSearch);
    host_.perform(HostStep::HideWaitPanel);
    host_.showLogo(msg::kLogoFinishing);
    host_.perform(HostStep::Repaint);
    host_.wait(500);
    host_.perform(HostStep::HideLogo);
    finishStart();
}

void TMainformStartup::showStartWindows() {
    if (konfig().ALBENEXPLORER)
        host_.perform(HostStep::ShowAlbumExplorer);
    if (konfig().USERPLAYLISTE)
        host_.perform(HostStep::ShowPlaylist);
    host_.perform(state_.showAtStart ? HostStep::ShowMainWindow : HostStep::SendToTray);
}

void TMainformStartup::finishStart() {
    if (konfig().debugstart)
        startTrace();
    if (host_.isVisible(HostWindow::Main)) {
        if (!konfig().mpcsichtbar)
            host_.perform(HostStep::HidePlayerConsole);
        host_.perform(HostStep::Relayout);
    }
    host_.perform(HostStep::EnableLockTimer);
    host_.perform(HostStep::InitKeypad);
    if (konfig().MPC_autostart)
        host_.perform(HostStep::StartConsoleTimer);
    // Armed only when the window opens visibly and the version is new; a start into the tray skips
    // the welcome.
    if (state_.showAtStart && state_.newVersion)
        host_.perform(HostStep::EnableWelcomeTimer);
}

void TMainformStartup::startTrace() {
    // The header joins the product word, the version, the start path and the data path. The trace
    // is then started in the data folder.
    std::string header = std::string(kProductWord) + " " + state_.programVersion +
                         std::string(msg::kTraceHeaderStart) + state_.startPath +
                         std::string(msg::kTraceHeaderData) + state_.dataPath;
    services_.traceStart(header, state_.dataPath);
}

void TMainformStartup::Starttimer_einfuehrungTimer() {
    host_.perform(HostStep::DisableWelcomeTimer);
    host_.perform(HostStep::ShowWelcome);
    std::string oldPath = resolveDataPath(bases_, msg::kOldProductWord, false);
    // The message shows only when the old path resolves, both folders exist and the copy returns
    // false. An unresolved old path skips the take-over silently.
    if (!oldPath.empty() && folderExists(state_.dataPath) && folderExists(oldPath) &&
        !takeOverIndexFiles(oldPath, state_.dataPath)) {
        dialogs().information(msg::kTakeOverFailed);
    }
    host_.perform(HostStep::RefillIndexSelector);
    std::string selected = host_.indexSelectorText();
    // An empty selector text, or one starting with '#', counts as no index loaded.
    if (selected.empty() || selected[0] == '#') {
        std::string question =
            std::string(msg::kNoIndexLoaded) + std::string(kMsgBreak) + std::string(msg::kScanNow);
        if (dialogs().confirmYesNo(question))
            host_.perform(HostStep::OpenIndexCreation);
    }
}

void TMainformStartup::MainformenabledtimerTimer() {
    try {
        // The window is busy while any of the three windows is visible. An exception from these
        // queries is caught, and the enabled state then stays as it was.
        bool busy = host_.isVisible(HostWindow::IndexProgress) ||
                    host_.isVisible(HostWindow::StatusDialog) ||
                    host_.isVisible(HostWindow::TagEditor);
        host_.setWindowsEnabled(!busy);
    } catch (...) {
    }
}

bool takeOverIndexFiles(const std::string& oldDataPath, const std::string& dataPath) {
    fs::path from = fs::path(oldDataPath) / "index";
    fs::path to = fs::path(dataPath) / "index";
    std::error_code ec;
    fs::directory_iterator it(from, ec);
    // Returns false, with nothing copied, when the old index folder cannot be listed or the new
    // one does not exist.
    if (ec || !folderExists(to.string()))
        return false;
    for (const auto& entry : it) {
        std::error_code fileEc;
        if (!entry.is_regular_file(fileEc))
            continue;
        // skip_existing keeps files already in the target. A single file's copy error goes to
        // fileEc and is not looked at, so the result stays true.
        fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::skip_existing,
                      fileEc);
    }
    return true;
}

}  // namespace pk
