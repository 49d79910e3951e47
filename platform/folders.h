#pragma once
// Folder checks shared by the start-up services.
#include <string_view>

namespace pk {

// True when `path` names an existing folder (following links); false for an empty path.
bool folderExists(std::string_view path);

}  // namespace pk
