/*
 * Names the folders the program is looked for in: the running executable's folder and a fixed list
 * of install folders, from which lastExistingFolder picks one by testing each on disk.
 */
#include "platform/program_folders.h"

#include <filesystem>

#include "platform/executable.h"
#include "platform/folders.h"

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
    // The whole list is scanned and found overwritten on each hit, so with the first and third
    // folders present the third is returned.
    std::string found;
    for (const auto& folder : folders) {
        if (folderExists(folder))
            found = folder;
    }
    return found;
}

}  // namespace pk
