// File helpers of the indexing subsystem.
#include "indexing/indexfiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "platform/textrules.h"

namespace fs = std::filesystem;

namespace pk {

// An existing path is returned as it is. Otherwise the folder (or "." for a bare name) is
// searched, and the first entry whose name matches by the system's case rule or by ASCII lower
// case is taken. A folder that cannot be read gives back `path`.
std::string findFileCi(const std::string& path) {
    if (path.empty() || fileExists(path)) {
        return path;
    }
    const std::string folder = extractFilePath(path);
    const std::string wanted = extractFileName(path);
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder.empty() ? "." : folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (equalsSystemCi(name, wanted) || lowerAscii(name) == lowerAscii(wanted)) {
            return folder + name;
        }
    }
    return path;
}

// stat follows links, so a link that points to a regular file counts as a file, and a link to a
// folder counts as a folder.
bool fileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool folderExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<SystemTime> fileWriteTime(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    // Seconds and nanoseconds are summed first, so the time keeps sub-second precision as far as
    // SystemTime::duration allows.
    auto since =
        std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
    return SystemTime(std::chrono::duration_cast<SystemTime::duration>(since));
}

std::string fileNameNoExt(const std::string& path) {
    const std::string name = extractFileName(path);
    const std::string ext = extractFileExt(name);
    // The extension is taken from the file name alone, so a dot in a folder name is not counted.
    return name.substr(0, name.size() - ext.size());
}

}  // namespace pk
