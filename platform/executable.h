#pragma once
// Facts about the running executable.
#include <string>
#include <string_view>

namespace pk {

// Full path of the running executable (empty when it cannot be read).
std::string executablePath();
// Its file name without folder.
std::string executableName();
// Its folder without trailing separator.
std::string executableFolder();
// Modification date of a file as "dd.mm.yyyy"; empty when it cannot be read.
std::string fileModificationDate(std::string_view path);

}  // namespace pk
