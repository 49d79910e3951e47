#pragma once
// The command file "EXEC.INI": section DO, keys CMD and CMDPAR. Read by code 900 and deleted
// at once; the tag-edit launcher writes it.
#include <cstdint>
#include <string>

namespace pk {

struct RPendingCommand {
    std::string command;    // trimmed, ASCII upper case
    std::string parameter;  // trimmed
};

// folder + separator + "EXEC.INI".
std::string commandfilepath(const std::string& folder);

// Reads and deletes the command file in `folder`: 1 read, 102 no file, 103 read error.
int64_t readcommandfile(const std::string& folder, RPendingCommand& pending);

}  // namespace pk
