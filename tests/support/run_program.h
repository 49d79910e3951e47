#pragma once
// Runs another program from a test (pkctl, mutagen, ffprobe, flac) and captures what it prints.
#include <optional>
#include <string>
#include <vector>

namespace pk::test {

struct RRun {
    int status = -1;  // exit code; -1 when it could not start or did not exit normally
    std::string out;
    std::string err;
};

// Runs the program without a shell, standard input empty.
RRun run(const std::vector<std::string>& argv);
// Runs a command line whose arguments are already quoted for the shell.
RRun runShell(const std::string& command);
// Standard output of a run that exits with 0; nothing otherwise.
std::optional<std::string> runProgram(const std::vector<std::string>& argv);
// The system's Python with mutagen (a pyenv shim may hide it).
std::string python();

}  // namespace pk::test
