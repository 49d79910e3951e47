#pragma once
// pkctl play / pkctl player: drive the decks through the player protocol.
namespace CLI {
class App;
}

namespace pkctl {
void addPlayerCommands(CLI::App& app, int& exitCode);
}
