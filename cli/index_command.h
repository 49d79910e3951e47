#pragma once
// pkctl index: create, update, list, delete, back up and adjust media indexes.
#include "cli/commands.h"

namespace pkctl {
void addIndexCommands(CLI::App& app, GlobalOptions& global, int& exitCode);
}
