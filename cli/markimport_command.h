#pragma once
// pkctl mark-import: marks the rows of a search result that a list file names and prints the
// found and not found counts.
#include "cli/commands.h"

namespace CLI {
class App;
}

namespace pkctl {

void addMarkImportCommand(CLI::App& app, GlobalOptions& global, int& exitCode);

}  // namespace pkctl
