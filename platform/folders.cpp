#include "platform/folders.h"

#include <filesystem>

namespace pk {

bool folderExists(std::string_view path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(std::filesystem::path(path), ec);
}

}  // namespace pk
