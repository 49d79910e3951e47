/*
 * Runs the close sequence: it stops timers and threads, shuts down the index, saves settings and
 * window state, hides the tray, ends the trace, then shows or quits the players. Every step except
 * the player handling goes through closeStep, which writes the step's trace line first and turns
 * any exception into a further trace line.
 */
#include <exception>

#include "app/startup.h"
#include "app/startup_messages.h"

namespace pk {

void TMainformStartup::FormCloseQuery() {
    if (!state_.created || state_.closed)
        return;
    // The flag is set before any step runs, so a close request arriving while closing returns at
    // once.
    state_.closed = true;
    closeStep(msg::kCloseTimers, [this] { host_.perform(HostStep::StopTimers); });
    closeStep(msg::kCloseLoopThread, [this] { host_.perform(HostStep::StopLoopThread); });
    closeStep(msg::kCloseInfoThread, [this] { host_.perform(HostStep::StopInfoThread); });
    closeStep(msg::kCloseDb, [this] { host_.perform(HostStep::ShutdownIndex); });
    closeStep(msg::kCloseKonfig, [this] { saveOnClose(); });
    closeStep(msg::kCloseTray, [this] { host_.perform(HostStep::HideTray); });
    closeStep(msg::kCloseDebug, [this] { services_.traceEnd(true); });
    handlePlayers();
}

// Each step keeps its own failure to the trace so the remaining steps still run.
void TMainformStartup::closeStep(std::string_view traceLine, const std::function<void()>& step) {
    try {
        services_.trace(traceLine);
        step();
    } catch (const std::exception& e) {
        services_.trace(e.what());
    } catch (...) {
        services_.trace("unknown exception");
    }
}

void TMainformStartup::saveOnClose() {
    host_.perform(HostStep::CollectKonfig);
    std::string error;
    if (!services_.saveKonfig(konfigEnv(), error))
        services_.trace(error);
    host_.perform(HostStep::SavePlacement);
    host_.perform(HostStep::ClearDockMarkers);
    host_.perform(HostStep::CloseInfoViewer);
    if (host_.isVisible(HostWindow::Playlist))
        host_.perform(HostStep::SaveDefaultPlaylist);
}

void TMainformStartup::handlePlayers() {
    try {
        // A playerbeenden value below 1 shows the players instead of quitting them. Any exception
        // here is swallowed because nothing follows it.
        if (konfig().playerbeenden < 1) {
            host_.perform(HostStep::ShowPlayers);
            return;
        }
        host_.showNotice(msg::kPlayersEnding);
        host_.perform(HostStep::QuitPlayers);
        host_.perform(HostStep::CloseNotice);
    } catch (...) {
    }
}

}  // namespace pk
