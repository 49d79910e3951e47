#include "platform/program_folders.h"

#include <filesystem>

#include "platform/executable.h"

namespace pk {

std::string programFilesFolder() {
    return executableFolder();
}

const std::vector<std::string>& readPathFolders() {
    static const std::vector<std::string> folders{"/opt/Plattenkiste", "/usr/lib/plattenkiste",
                                                  "/usr/local/lib/plattenkiste"};
    return folders;
}

std::string lastExistingFolder(const std::vector<std::string>& folders) {
    std::string found;
    for (const auto& folder : folders) {
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec))
            found = folder;
    }
    return found;
}

}  // namespace pk
