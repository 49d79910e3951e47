// pkctl: the command-line front end over the same core as the GUI program.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "cli/command_groups.h"
#include "cli/commands.h"

int main(int argc, char** argv)
{
    CLI::App app{"pkctl - Plattenkiste auf der Kommandozeile"};
    app.require_subcommand(1);
    pkctl::GlobalOptions global;
    app.add_option("--data-path", global.dataPath, "Datenordner statt des Programmordners");
    app.add_flag("--yes", global.assumeYes, "Rückfragen mit Ja beantworten");
    app.add_flag("--no", global.assumeNo, "Rückfragen mit Nein beantworten");

    int exitCode = 0;
    pkctl::registerCommandGroups(app, global, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return exitCode;
}
