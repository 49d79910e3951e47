#pragma once
// File helpers of the indexing subsystem.
#include <optional>
#include <string>

#include "platform/datetime.h"

namespace pk {

// The file as it exists in its folder, matched without regard to letter case (index names come
// back lower-cased from the table's row information); the path itself when none matches.
std::string findFileCi(const std::string& path);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
// Last-write time, or nothing when it cannot be read.
std::optional<SystemTime> fileWriteTime(const std::string& path);
// The file name without folder and extension.
std::string fileNameNoExt(const std::string& path);

}  // namespace pk
