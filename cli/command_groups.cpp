#include "cli/command_groups.h"

#include <CLI/CLI.hpp>

#include "cli/version_command.h"

namespace pkctl {

void registerCommandGroups(CLI::App& app, GlobalOptions& global, int& exitCode)
{
    addVersionCommand(app, exitCode);
}

}  // namespace pkctl
