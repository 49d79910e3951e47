// pkctl: the command-line front end over the same core as the GUI program.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "cli/command_groups.h"
#include "cli/commands.h"
#include "platform/terminal_dialogs.h"
#include "platform/version.h"

namespace {

pk::AnswerPolicy answerPolicy(const pkctl::GlobalOptions& global) {
    if (global.assumeYes)
        return pk::AnswerPolicy::Yes;
    return global.assumeNo ? pk::AnswerPolicy::No : pk::AnswerPolicy::Ask;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"pkctl - Plattenkiste auf der Kommandozeile"};
    app.require_subcommand(1);
    app.set_version_flag("--version", pk::programVersion(), "Programmversion ausgeben und beenden");
    pkctl::GlobalOptions global;
    app.add_option("--data-path", global.dataPath, "Datenordner statt des Programmordners");
    auto* yes = app.add_flag("--yes", global.assumeYes, "Rückfragen mit Ja beantworten");
    auto* no = app.add_flag("--no", global.assumeNo, "Rückfragen mit Nein beantworten");
    yes->excludes(no);

    // Questions are answered by --yes/--no, on the terminal, or with the safe choice; installed
    // once the flags are known and before any command runs.
    std::unique_ptr<pk::TerminalDialogs> dialogs;
    app.parse_complete_callback([&] {
        dialogs = pk::makeTerminalDialogs(answerPolicy(global));
        pk::installDialogs(dialogs.get());
    });

    int exitCode = 0;
    pkctl::registerCommandGroups(app, global, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        pk::installDialogs(nullptr);
        return app.exit(e);
    }
    pk::installDialogs(nullptr);
    return exitCode;
}
