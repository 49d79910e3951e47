#pragma once
// Runs an independent reader (mutagen, ffprobe) with an argument vector and captures stdout.
#include <optional>
#include <string>
#include <vector>

namespace pk::test {

// The program's standard output; nothing when it cannot be started or exits non-zero.
std::optional<std::string> runProgram(const std::vector<std::string>& argv);
// The system's Python with mutagen (a pyenv shim may hide it).
std::string python();

}  // namespace pk::test
