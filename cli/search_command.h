#pragma once
// pkctl search, albums and infobox: the search over the program's indexes from the terminal.
#include "cli/commands.h"

namespace pkctl {
void addSearchCommands(CLI::App& app, GlobalOptions& global, int& exitCode);
}
