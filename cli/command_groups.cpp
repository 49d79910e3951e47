/*
 * Registers the pkctl command groups on the CLI11 app in a fixed order. Every group gets the same
 * `exitCode` reference, so whichever subcommand runs sets the process's result. The version,
 * winmsg and player groups are not given the global options. The cue and db groups only declare
 * subcommands and callbacks; their commands run later, when CLI11 parses the arguments.
 */
#include "cli/command_groups.h"

#include <CLI/CLI.hpp>

#include "cli/cue_command.h"
#include "cli/db_command.h"
#include "cli/export_command.h"
#include "cli/index_command.h"
#include "cli/markimport_command.h"
#include "cli/player_command.h"
#include "cli/playlist_command.h"
#include "cli/search_command.h"
#include "cli/stream_command.h"
#include "cli/tags_command.h"
#include "cli/version_command.h"
#include "cli/winmsg_command.h"

namespace pkctl {

void registerCommandGroups(CLI::App& app, GlobalOptions& global, int& exitCode) {
    addVersionCommand(app, exitCode);
    addStreamCommands(app, global, exitCode);
    addCueCommands(app, global, exitCode);
    addTagsCommands(app, global, exitCode);
    addWinmsgCommands(app, exitCode);
    addDbCommands(app, global, exitCode);
    addPlayerCommands(app, exitCode);
    addSearchCommands(app, global, exitCode);
    addIndexCommands(app, global, exitCode);
    addExportCommand(app, global, exitCode);
    addMarkImportCommand(app, global, exitCode);
    addPlaylistCommands(app, global, exitCode);
}

}  // namespace pkctl
