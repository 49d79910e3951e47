#pragma once
// The list of pkctl command groups; one line per group.
#include "cli/commands.h"

namespace pkctl {

// Each group adds its subcommands; a command's callback stores its exit code in `exitCode`.
void registerCommandGroups(CLI::App& app, GlobalOptions& global, int& exitCode);

}  // namespace pkctl
