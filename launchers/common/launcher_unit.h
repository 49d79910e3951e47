#pragma once
// What both launchers do: find the main program's interface window, send it a command, and
// start the main program found next to the launcher when no window answers. Messages go
// through pk::dialogs(), which always writes them to standard error as well.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pk {

struct RLauncherSetup {
    std::string ownFolder;  // the launcher's folder
    int retries = 20;
    int retryMs = 250;
    std::function<void(int ms)> sleep;  // empty: the real sleep
};

// The launcher's folder, from its own executable.
RLauncherSetup defaultlaunchersetup();

// Starts `Plattenkiste`, else `PlattenkisteLite` from `folder` with `args`; warns when
// neither can be started.
bool startmainprogram(const std::string& folder, const std::vector<std::string>& args);

// PlattenkisteSTT: asks the main program to open the tag editor for args[0].
void runtagedit(const std::vector<std::string>& args, const RLauncherSetup& setup);
// PlattenkistePU: brings the main program to the front or into the tray, or starts it.
void runforwarder(const std::vector<std::string>& args, const RLauncherSetup& setup);

// The forwarded arguments (trimmed, non-empty) and whether one of them asks for the tray.
struct RForwarded {
    std::vector<std::string> args;
    bool tray = false;
};
RForwarded forwardedarguments(const std::vector<std::string>& args);

}  // namespace pk
