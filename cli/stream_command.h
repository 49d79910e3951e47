#pragma once
namespace CLI {
class App;
}

namespace pkctl {
struct GlobalOptions;
// pkctl stream FILE [--scan] [--json]: the stream analysis of one file.
void addStreamCommands(CLI::App& app, GlobalOptions& global, int& exitCode);
}  // namespace pkctl
