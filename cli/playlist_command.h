#pragma once
// pkctl playlist show|add|remove|check|import|export: the user playlist's M3U files, by default
// the default playlist in the data folder.
#include "cli/commands.h"

namespace pkctl {

void addPlaylistCommands(CLI::App& app, GlobalOptions& global, int& exitCode);

}  // namespace pkctl
