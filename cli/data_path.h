#pragma once
// The data folder pkctl works in: --data-path when given, otherwise the main program's.
#include <string>

#include "cli/commands.h"

namespace pkctl {

// Empty when no data folder can be found or made (said on standard error).
std::string resolveDataPath(const GlobalOptions& global);

}  // namespace pkctl
