#pragma once
// The start path and the data folders of the main program.
#include <string>
#include <vector>

#include "app/commandline.h"

namespace pk {

// Start path from the executable's folder; READPATH replaces it by the last existing install
// folder. After any argument, separators are made the platform's and a trailing one removed.
std::string startPathFor(const std::string& executableFolder, const RStartSwitches& switches,
                         const std::vector<std::string>& installFolders);

// The warning when start path or data path is missing.
std::string missingDataPathMessage(const std::string& startPath, const std::string& dataPath);

// Creates index, UserPlaylists and download below the data path, in that order. On failure
// warns and returns false.
bool createDataFolders(const std::string& dataPath);

}  // namespace pk
