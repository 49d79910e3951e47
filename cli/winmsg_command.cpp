/*
 * Registers three subcommands that reach other windows through pk::winmsg, all of them looking the
 * window up by its class name. send takes the class, message number and both parameters from the
 * command line. wmsapi fills in a fixed class and message and takes only the parameters. Both
 * share RSendOptions and sendAndPrint, which prints the numeric result on stdout. wintext prints
 * the window's text instead. A window that cannot be found, or that gives no text, is reported on
 * stderr with exit code 1.
 */
#include "cli/winmsg_command.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/winmsg/winmsg.h"

namespace pkctl {

namespace {

// printf formats; the %s takes the class name.
constexpr const char* kNoWindow = "Kein Fenster der Klasse '%s' gefunden.\n";
constexpr const char* kNoAnswer = "Das Fenster der Klasse '%s' hat nicht geantwortet.\n";
constexpr const char* kApiClass = "TPK_WMSAPI";
constexpr uint32_t kApiMessage = 1026;

// Filled by CLI11 for send, or preset for wmsapi before parsing.
struct RSendOptions {
    bool async = false;
    std::string className;
    uint32_t msg = 0;
    int64_t wparam = 0;
    int64_t lparam = 0;
};

// Finds the window first so a missing window is told apart from a result of 0.
int sendAndPrint(const RSendOptions& o) {
    const auto window = pk::winmsg::findWindow(o.className);
    if (!window) {
        std::fprintf(stderr, kNoWindow, o.className.c_str());
        return 1;
    }
    // A post does not wait, so the printed value is 1 if it was queued and 0 if not. A send prints
    // the window's return value. Both exit with 0 once the window was found.
    const int64_t result =
        o.async ? (pk::winmsg::postMessage(window, o.msg, o.wparam, o.lparam) ? 1 : 0)
                : pk::winmsg::sendMessage(window, o.msg, o.wparam, o.lparam);
    // Cast so that %lld matches on every platform.
    std::printf("%lld\n", static_cast<long long>(result));
    return 0;
}

void addSend(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<RSendOptions>();
    auto* cmd = app.add_subcommand("send", "Nachricht an ein Fenster senden, Ergebnis ausgeben");
    cmd->add_flag("--async", options->async, "nur einstellen, nicht auf das Ergebnis warten");
    cmd->add_option("CLASS", options->className, "Fensterklasse")->required();
    cmd->add_option("MSG", options->msg, "Nachrichtennummer")->required();
    cmd->add_option("WPARAM", options->wparam, "erster Parameter")->required();
    cmd->add_option("LPARAM", options->lparam, "zweiter Parameter")->required();
    cmd->callback([options, &exitCode] { exitCode = sendAndPrint(*options); });
}

void addWintext(CLI::App& app, int& exitCode) {
    auto className = std::make_shared<std::string>();
    auto* cmd = app.add_subcommand("wintext", "Fenstertext ausgeben");
    cmd->add_option("CLASS", *className, "Fensterklasse")->required();
    cmd->callback([className, &exitCode] {
        const auto window = pk::winmsg::findWindow(*className);
        if (!window) {
            std::fprintf(stderr, kNoWindow, className->c_str());
            exitCode = 1;
            return;
        }
        const std::optional<std::string> text = pk::winmsg::readWindowText(window);
        // An empty optional means the window did not answer; an empty text is still printed as an
        // empty line.
        if (!text) {
            std::fprintf(stderr, kNoAnswer, className->c_str());
            exitCode = 1;
            return;
        }
        std::printf("%s\n", text->c_str());
        exitCode = 0;
    });
}

void addWmsapi(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<RSendOptions>();
    options->className = kApiClass;
    options->msg = kApiMessage;
    auto* cmd = app.add_subcommand("wmsapi", "Befehlscode an das laufende Plattenkiste senden");
    cmd->add_option("CODE", options->wparam, "Befehlscode")->required();
    // Optional; without it lparam keeps the struct's default of 0.
    cmd->add_option("LPARAM", options->lparam, "Argument (Vorgabe 0)");
    cmd->callback([options, &exitCode] { exitCode = sendAndPrint(*options); });
}

}  // namespace

void addWinmsgCommands(CLI::App& app, int& exitCode) {
    addSend(app, exitCode);
    addWintext(app, exitCode);
    addWmsapi(app, exitCode);
}

}  // namespace pkctl
