#include "_ShareIntern/units/db/dbsidefiles.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace pk {

std::string dbBackupName(const std::string& datei, std::string_view suffix) {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return datei + std::string(suffix) + stamp;
}

std::string dbBackupCopy(const std::string& datei, std::string_view suffix, std::string& error) {
    const std::string name = dbBackupName(datei, suffix);
    std::string backup = name;
    std::error_code ec;
    // Two copies within one millisecond get a number.
    for (int n = 1; std::filesystem::exists(backup, ec); ++n) {
        backup = name + "_" + std::to_string(n);
    }
    if (!std::filesystem::copy_file(datei, backup, ec)) {
        error = ec ? ec.message() : backup;
        return {};
    }
    return backup;
}

}  // namespace pk
