// Opening a file with a program the user chooses.
#include "app/maincommands_openwith.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "app/maincommands.h"
#include "app/maincommands_messages.h"
#include "platform/actiontrace.h"
#include "platform/paths.h"
#include "platform/processes.h"

namespace pk {

namespace {

// The fallback wait is one second longer than gdbus's own five-second limit, so gdbus normally
// ends by itself and the kill in runAndWait only catches a process that hangs.
constexpr int kChooserTimeoutMs = 6000;  // gdbus gives up after 5 s itself

// These are the unreserved URI characters plus the path separator. fileUri percent-encodes every
// other byte, including spaces and each byte of a multi-byte UTF-8 sequence.
bool isUriSafe(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string fileUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : path) {
        if (isUriSafe(c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0x0F];
        }
    }
    return uri;
}

// The URI holds no quote or backslash, so it stands safely in the quoted GVariant text.
RProgramCall portalChooserCall(const std::string& path) {
    // The positional arguments are an empty parent-window handle, the quoted URI, and an options
    // dictionary whose "ask" entry makes the portal offer a choice of program instead of opening
    // the default one.
    return {"gdbus",
            {"call", "--session", "--timeout", "5", "--dest", "org.freedesktop.portal.Desktop",
             "--object-path", "/org/freedesktop/portal/desktop", "--method",
             "org.freedesktop.portal.OpenURI.OpenURI", "''", "'" + fileUri(path) + "'",
             "{'ask': <true>}"}};
}

bool runAndWait(const std::string& program, const std::vector<std::string>& args, int timeoutMs) {
    std::string error;
    const std::optional<pid_t> pid = spawnProgram(program, args, error);
    if (!pid) {
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    // This polls every 20 ms. waitpid with WNOHANG returns 0 while the child is still running.
    while (::waitpid(*pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(*pid, SIGKILL);
            ::waitpid(*pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void TMainCommands::openWith() {
    int32_t row = -1;
    if (!currentRowOrMessage(row)) {
        return;
    }
    trace(cmdmsg::kTraceThreadOeffnenMit);
    host_.stopInfoThread();
    std::string path = grid_.lesedaten(ld_pfad, row);
    trace(std::string(cmdmsg::kTraceOeffnenMit) + path);
    if (!localFile(row, path)) {
        return;
    }
    const RProgramCall chooser = portalChooserCall(path);
    // When the environment supplies its own runner, that runner is used. Otherwise the local
    // poller runs with the six-second limit.
    const bool chosen = env_.runAndWait
                            ? env_.runAndWait(chooser.program, chooser.args)
                            : runAndWait(chooser.program, chooser.args, kChooserTimeoutMs);
    // The launcher's default program opens the file whenever the chooser could not be started,
    // exited nonzero or ran out of time. Any launcher error is dropped.
    if (!chosen) {
        std::string error;
        env_.launcher->open(path, error);
    }
}

}  // namespace pk
