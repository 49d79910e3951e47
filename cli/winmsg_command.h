#pragma once
// pkctl send / wintext / wmsapi: talk to any window on the message bus from the shell.
namespace CLI {
class App;
}

namespace pkctl {
void addWinmsgCommands(CLI::App& app, int& exitCode);
}
