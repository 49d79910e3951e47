/*
 * Works out the start path and prepares the data folders at startup. startPathFor starts from the
 * executable's folder and may switch to an install folder. It adjusts the separators only when
 * arguments were given. createDataFolders makes three subfolders and stops at the first one that
 * does not exist afterwards.
 */
#include "app/datapath_folders.h"

#include <filesystem>

#include "app/startup_messages.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/program_folders.h"
#include "platform/textrules.h"

namespace pk {

std::string startPathFor(const std::string& executableFolder, const RStartSwitches& switches,
                         const std::vector<std::string>& installFolders) {
    std::string path = excludeTrailingDelim(executableFolder);
    if (switches.readpath) {
        std::string found = lastExistingFolder(installFolders);
        // If no install folder is found, READPATH keeps the executable's folder.
        if (!found.empty())
            path = found;
    }
    // Without arguments the path stays as excludeTrailingDelim left it.
    if (switches.anyArgument)
        path = trim(excludeTrailingDelim(toPlatformSeparators(path)));
    return path;
}

std::string missingDataPathMessage(const std::string& startPath, const std::string& dataPath) {
    std::string br(kMsgBreak);
    return std::string(msg::kNoDataPath) + br + std::string(msg::kStartPathLabel) + startPath + br +
           std::string(msg::kDataPathLabel) + dataPath + br + br +
           std::string(msg::kContactSupport);
}

bool createDataFolders(const std::string& dataPath) {
    for (const char* name : {"index", "UserPlaylists", "download"}) {
        std::string folder = includeTrailingDelim(dataPath) + name;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // The error from create_directories is not checked. Success means the folder exists
        // afterwards, so a folder that was already there counts as success.
        if (!folderExists(folder)) {
            dialogs().warning(std::string(msg::kDataFoldersFailed) + std::string(kMsgBreak) +
                              std::string(msg::kDataPathLabel) + " " + dataPath);
            return false;
        }
    }
    return true;
}

}  // namespace pk
