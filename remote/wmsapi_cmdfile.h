#pragma once
// The command file "EXEC.INI": section DO, keys CMD and CMDPAR. Read by code 900 and deleted
// at once; the tag-edit launcher writes it.
#include <cstdint>
#include <string>
#include <string_view>

namespace pk {

struct RPendingCommand {
    std::string command;       // trimmed, ASCII upper case
    std::string parameter;     // trimmed; empty when refused
    std::string_view refusal;  // why the tag-edit request is refused, empty when it is not
};

// Why a file name cannot travel in the command file (a message of wmsapi_messages.h), empty
// when it can: a line break would end the value early, and no longer path can be opened.
std::string_view tageditrefusal(std::string_view file);

// folder + separator + "EXEC.INI".
std::string commandfilepath(const std::string& folder);

// Reads and deletes the command file in `folder`: 1 read, 102 no file, 103 read error. A
// tag-edit request whose name was cut by a line break (a stray line in the section) or is too
// long is read with its refusal instead of the name.
int64_t readcommandfile(const std::string& folder, RPendingCommand& pending);

}  // namespace pk
