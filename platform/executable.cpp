/*
 * Reports the running program's path, name and folder from the Linux link /proc/self/exe, and a
 * file's modification date as local "dd.mm.yyyy".
 */
#include "platform/executable.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/datetime.h"
#include "platform/paths.h"

namespace pk {

std::string executablePath() {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

std::string executableName() {
    return extractFileName(executablePath());
}

std::string executableFolder() {
    return excludeTrailingDelim(extractFilePath(executablePath()));
}

std::string fileModificationDate(std::string_view path) {
    struct stat st {};
    if (path.empty() || stat(std::string(path).c_str(), &st) != 0)
        return {};
    // Only whole seconds are kept, and the date is taken in local time.
    auto when = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    return formatDate(when);
}

}  // namespace pk
