/*
 * Carries a launcher's request to the main program: it finds the interface window by class name
 * and sends a sync message, or starts the main program when no window is found. For a tag edit,
 * the file name travels in a command file in the data path. That file is written before any
 * message, so the main program finds it when asked. After a fresh start, the message is retried
 * until the window answers 1 or the tries run out. Failures end in a dialogs() warning.
 */
#include "launchers/common/launcher_unit.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "launchers/common/launcher_messages.h"
#include "platform/datapath.h"
#include "platform/dialogs.h"
#include "platform/executable.h"
#include "platform/paths.h"
#include "platform/processes.h"
#include "platform/product.h"
#include "platform/textrules.h"
#include "platform/winmsg/winmsg.h"
#include "remote/wmsapi_cmdfile.h"
#include "remote/wmsapi_messages.h"
#include "settings/inifile.h"

namespace pk {

namespace {

bool isprogram(const std::string& path) {
    // True when the file exists and this process may execute it.
    return ::access(path.c_str(), X_OK) == 0;
}

// The tag-edit request in the data path; the main program deletes the file after reading.
void writetageditrequest(const std::string& dataPath, const std::string& file) {
    const std::string path = includeTrailingDelim(dataPath) + std::string(wmsapi::kCommandFile);
    IniFile ini;
    std::string error;
    // Loads what the file already holds so its other keys survive; a load error is not checked,
    // and the keys are written anyway.
    ini.load(path, &error);
    ini.writeString(wmsapi::kSection, wmsapi::kKeyCommand, wmsapi::kCommandTagEdit);
    ini.writeString(wmsapi::kSection, wmsapi::kKeyParameter, file);
    ini.save(path, &error);  // a request that never arrives is reported by its result
}

int64_t sendcode(int64_t code, int64_t lparam) {
    const winmsg::WindowHandle window = winmsg::findWindow(wmsapi::kClassName);
    if (!window) {
        // 0 stands for no window; callers count only the reply 1 as success.
        return 0;
    }
    return winmsg::sendMessage(window, wmsapi::kMsgSync, code, lparam);
}

int64_t sendtagedit() {
    return sendcode(wmsapi::kCodeCommandFile, wmsapi::kCommandFileDataPath);
}

void pause(const RLauncherSetup& setup) {
    if (setup.sleep) {
        setup.sleep(setup.retryMs);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(setup.retryMs));
    }
}

std::string requestfailed(const std::string& tail) {
    return std::string(launchermsg::kRequestFailed) + tail;
}

// After starting the main program: up to `retries` tries, `retryMs` apart.
void retrytagedit(const RLauncherSetup& setup) {
    int count = 0;
    int64_t result = 0;
    // The window is searched before each try, since a freshly started program may not have created
    // it yet, and the pause follows every try, the last one too. With 20 retries of 250 ms, that
    // is up to 20 sends over about 5 seconds.
    do {
        if (winmsg::findWindow(wmsapi::kClassName)) {
            result = sendtagedit();
        }
        ++count;
        pause(setup);
    } while (count < setup.retries && result != 1);
    if (result == 1) {
        return;
    }
    // With a window present, the reply and the try count are reported, e.g. "0, C: 20)"; without
    // one, the warning says no connection was made.
    if (winmsg::findWindow(wmsapi::kClassName)) {
        dialogs().warning(
            requestfailed(std::to_string(result) + ", C: " + std::to_string(count) + ")"));
    } else {
        dialogs().warning(launchermsg::kNoConnection);
    }
}

}  // namespace

RLauncherSetup defaultlaunchersetup() {
    RLauncherSetup setup;
    setup.ownFolder = includeTrailingDelim(executableFolder());
    return setup;
}

bool startmainprogram(const std::string& folder, const std::vector<std::string>& args) {
    const std::string base = includeTrailingDelim(folder);
    for (std::string_view name : {launchermsg::kMainProgram, launchermsg::kMainProgramLite}) {
        const std::string program = base + std::string(name);
        if (isprogram(program)) {
            std::string error;
            if (startProgram(program, args, error)) {
                return true;
            }
            // A Plattenkiste that exists but fails to start ends the search; PlattenkisteLite is
            // tried only when the first name is missing.
            break;
        }
    }
    dialogs().warning(launchermsg::kMainNotFound);
    return false;
}

void runtagedit(const std::vector<std::string>& args, const RLauncherSetup& setup) {
    if (args.empty()) {
        dialogs().warning(launchermsg::kMissingParameter);
        return;
    }
    // The command file would hand on another name, or one that cannot be opened.
    if (const std::string_view refusal = tageditrefusal(args.front()); !refusal.empty()) {
        dialogs().warning(refusal);
        return;
    }
    const std::string dataPath = trim(resolveDataPath(kProductWord, true));
    if (dataPath.empty()) {
        dialogs().information(launchermsg::kNoDataPath);
        return;
    }
    writetageditrequest(dataPath, args.front());
    // A running program gets one message and no retry.
    if (winmsg::findWindow(wmsapi::kClassName)) {
        const int64_t result = sendtagedit();
        if (result != 1) {
            dialogs().warning(requestfailed(std::to_string(result) + ")"));
        }
        return;
    }
    // Started with /NOINDEX and /TRAY; its reply is awaited only through retrytagedit.
    startmainprogram(setup.ownFolder, {std::string(launchermsg::kSwitchNoIndex),
                                       std::string(launchermsg::kSwitchTray)});
    retrytagedit(setup);
}

RForwarded forwardedarguments(const std::vector<std::string>& args) {
    RForwarded out;
    for (const std::string& arg : args) {
        const std::string text = trim(arg);
        if (text.empty()) {
            continue;
        }
        out.args.push_back(text);
        const std::string upper = upperSystem(text);
        // Any one matching argument sets tray; apart from trimming, the arguments themselves are
        // passed on unchanged.
        out.tray = out.tray || upper == launchermsg::kTray || upper == launchermsg::kSwitchTray;
    }
    return out;
}

void runforwarder(const std::vector<std::string>& args, const RLauncherSetup& setup) {
    const RForwarded forwarded = forwardedarguments(args);
    if (winmsg::findWindow(wmsapi::kClassName)) {
        // A running program gets only a code; the arguments are not passed on.
        sendcode(forwarded.tray ? wmsapi::kCodeToTray : wmsapi::kCodeOpenRestore, 0);
        return;
    }
    startmainprogram(setup.ownFolder, forwarded.args);
}

}  // namespace pk
