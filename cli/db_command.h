#pragma once
// pkctl db: create, fill, change and inspect table files.
#include "cli/commands.h"

namespace pkctl {
void addDbCommands(CLI::App& app, GlobalOptions& global, int& exitCode);
}
