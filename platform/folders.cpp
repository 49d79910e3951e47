/*
 * Tests for folders and creates a folder path from the top down, giving each new level mode 0700.
 */
#include "platform/folders.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace pk {

bool folderExists(std::string_view path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(std::filesystem::path(path), ec);
}

bool createPrivateFolders(std::string_view path) {
    if (path.empty())
        return false;
    if (folderExists(path))
        return true;
    const std::filesystem::path folder(path);
    const std::filesystem::path parent = folder.parent_path();
    // Recurses on the parent first. The root is its own parent, and an empty parent means a
    // relative first level; either one ends the recursion.
    if (parent != folder && !parent.empty() && !createPrivateFolders(parent.native()))
        return false;
    // Another process may have made it in the meantime.
    return ::mkdir(folder.c_str(), 0700) == 0 || folderExists(path);
}

}  // namespace pk
