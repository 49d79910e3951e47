#pragma once
namespace CLI {
class App;
}

namespace pkctl {
struct GlobalOptions;
// pkctl cue FILE [--json]: the audio file, album and tracks of a cue sheet.
void addCueCommands(CLI::App& app, GlobalOptions& global, int& exitCode);
}  // namespace pkctl
