/*
 * Declares the registration of the version subcommand on a CLI11 app.
 */
#pragma once
namespace CLI {
class App;
}

namespace pkctl {
void addVersionCommand(CLI::App& app, int& exitCode);
}
