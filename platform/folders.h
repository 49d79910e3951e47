#pragma once
// Folder checks shared by the start-up services.
#include <string_view>

namespace pk {

// True when `path` names an existing folder (following links); false for an empty path.
bool folderExists(std::string_view path);

// Makes `path` and every missing folder above it, each readable by its owner only (0700).
// True when the folder exists afterwards.
bool createPrivateFolders(std::string_view path);

}  // namespace pk
