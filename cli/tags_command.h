#pragma once
#include "cli/commands.h"

namespace pkctl {
// pkctl tags show|set|kill: both tags of a media file (ID3v1 and the rich tag).
void addTagsCommands(CLI::App& app, GlobalOptions& global, int& exitCode);
}  // namespace pkctl
