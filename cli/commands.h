#pragma once
// Command groups of pkctl. Each group lives in its own file and registers its subcommands here.
#include <string>

namespace CLI {
class App;
}

namespace pkctl {

// Options every command sees.
struct GlobalOptions {
    std::string dataPath;  // --data-path: another data folder instead of the program's own
    bool assumeYes = false;
    bool assumeNo = false;
};

// A command's outcome: 0 on success; the command writes its message to standard error.
using ExitCode = int;

}  // namespace pkctl
