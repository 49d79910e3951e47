/*
 * Handles the main window's start: it resolves the program and data folders, applies the
 * command-line switches, loads the settings and applies them to the window, then arms the start
 * timer. A failure while resolving paths or loading settings asks the host to terminate and
 * returns false, leaving created unset so that closing later saves nothing.
 */
#include <algorithm>

#include "app/commandline.h"
#include "app/datapath_folders.h"
#include "app/startup.h"
#include "app/startup_messages.h"
#include "platform/dialogs.h"
#include "platform/executable.h"
#include "platform/paths.h"
#include "platform/product.h"
#include "platform/textrules.h"
#include "platform/version.h"

namespace pk {

TMainformStartup::TMainformStartup(StartupHost& host, StartupServices& services)
    : host_(host), services_(services) {}

RKonfigEnv TMainformStartup::konfigEnv() const {
    return {state_.dataPath, programFolder_, state_.programVersion, {}};
}

bool TMainformStartup::FormCreate(const RStartupInput& input) {
    // The reset makes every FormCreate start from default state, including created and closed set
    // to false.
    state_ = {};
    bases_ = input.bases;
    state_.programVersion = programVersion();
    state_.executableDate = fileModificationDate(input.executablePath);
    host_.perform(HostStep::PrepareWindow);
    if (!resolvePaths(input))
        return false;
    host_.setCaption(std::string(kProductWord) + std::string(msg::kCaptionVersion) +
                     state_.programVersion);
    host_.perform(HostStep::CreateHelpers);
    host_.perform(HostStep::StartLoopThread);
    if (!loadKonfiguration())
        return false;
    host_.perform(HostStep::RestorePlacement);
    host_.perform(HostStep::ApplyDpiScaling);
    host_.perform(HostStep::RestorePlacement);
    host_.perform(HostStep::RegisterExtraExtensions);
    host_.perform(HostStep::ApplyStyle);
    // The window is hidden when the settings ask for a tray start or the tray switch was given.
    // For example, STARTTRAY false with the tray switch gives showAtStart false.
    state_.showAtStart = !(konfig().STARTTRAY || state_.traySwitch);
    if (!state_.showAtStart)
        host_.perform(HostStep::HideMainWindow);
    state_.FbStartExecuted = false;
    host_.perform(HostStep::EnableStartTimer);
    // Reached only after every step has succeeded.
    state_.created = true;
    return true;
}

bool TMainformStartup::resolvePaths(const RStartupInput& input) {
    // The program folder loses its trailing separator and becomes the initial start path, which a
    // switch may then replace.
    programFolder_ = excludeTrailingDelim(extractFilePath(input.executablePath));
    state_.startPath = programFolder_;
    state_.dataPath = resolveDataPath(input.bases, kProductWord, true);
    // Switches are applied before the emptiness check, so the checked start path is the one chosen
    // by the switches.
    applySwitches(input);
    if (state_.startPath.empty() || state_.dataPath.empty()) {
        return failStart(missingDataPathMessage(state_.startPath, state_.dataPath));
    }
    // A folder-creation failure terminates the start without a warning.
    if (!createDataFolders(state_.dataPath)) {
        host_.perform(HostStep::Terminate);
        return false;
    }
    return true;
}

void TMainformStartup::applySwitches(const RStartupInput& input) {
    RStartSwitches switches = parseStartSwitches(input.arguments);
    // With the onecore switch, a failed processor binding only warns and the start continues.
    if (switches.onecore && !services_.bindToFirstProcessor()) {
        dialogs().warning(msg::kAffinityFailed);
    }
    state_.startPath = startPathFor(state_.startPath, switches, input.installFolders);
    state_.traySwitch = switches.tray;
    state_.noIndexSwitch = switches.noindex;
}

bool TMainformStartup::loadKonfiguration() {
    RKonfigLoadResult loaded = services_.loadKonfig(konfigEnv());
    // Unreadable settings end the start with a two-line warning.
    if (!loaded.loaded) {
        return failStart(std::string(msg::kKonfigUnreadable) + std::string(kMsgBreak) +
                         std::string(msg::kProgramEnds));
    }
    state_.newVersion = loaded.newVersion;
    host_.perform(HostStep::ApplyKonfigToWindow);
    return true;
}

bool TMainformStartup::failStart(const std::string& warning) {
    dialogs().warning(warning);
    host_.perform(HostStep::Terminate);
    return false;
}

}  // namespace pk
