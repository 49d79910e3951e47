/*
 * Registers a "version" subcommand that prints pk::programVersion() on its own line and sets the
 * exit code to 0.
 */
#include "cli/version_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "platform/version.h"

namespace pkctl {

void addVersionCommand(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("version", "Programmversion ausgeben");
    cmd->callback([&exitCode] {
        std::printf("%s\n", pk::programVersion().c_str());
        exitCode = 0;
    });
}

}  // namespace pkctl
