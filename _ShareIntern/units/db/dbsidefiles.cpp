/*
 * Names, copies and claims the files that sit beside a table file. A backup name appends a
 * local-time stamp with milliseconds to the file name and suffix, and dbBackupCopy adds _1, _2 and
 * so on until that name is free. The temporary file lives in a .pktmp folder next to the table.
 * Call dbClaimTempFile before composing into it and dbReleaseTempFile afterwards.
 */
#include "_ShareIntern/units/db/dbsidefiles.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/paths.h"
#include "platform/sharedfile.h"

namespace pk {

namespace {

constexpr std::string_view kTempFolder = ".pktmp";

}  // namespace

std::string dbBackupName(const std::string& datei, std::string_view suffix) {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Keeps only the milliseconds within the current second, 0 to 999, printed as the last three
    // digits.
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[64];
    // Every field is zero-padded, so month 3 prints as 03 and 42 ms as 042. This keeps the stamps
    // the same length, and they sort by time as text.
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
    // With default options copy_file fails on an existing target, so a name taken after the check
    // above comes back as an error instead of being overwritten.
    if (!std::filesystem::copy_file(datei, backup, ec)) {
        error = ec ? ec.message() : backup;
        return {};
    }
    return backup;
}

std::string dbTempFile(const std::string& datei) {
    return extractFilePath(datei) + std::string(kTempFolder) + kPathDelim + extractFileName(datei);
}

bool dbClaimTempFile(const std::string& temp, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(extractFilePath(temp), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (!std::filesystem::exists(temp, ec)) {
        return true;
    }
    // A run that still works on the file holds it for writing.
    SharedFile left;
    FileError held;
    // The open handle serves only as a probe. The file is then unlinked while it is open, and the
    // handle closes when `left` goes out of scope.
    if (!left.openReadWrite(temp, held)) {
        error = held.text;
        return false;
    }
    if (::unlink(temp.c_str()) != 0) {
        error = lastFileError().text;
        return false;
    }
    return true;
}

void dbReleaseTempFile(const std::string& temp) {
    std::error_code ec;
    // Errors are ignored, because a file that has already been renamed into place is simply
    // absent.
    std::filesystem::remove(temp, ec);
    std::filesystem::remove(excludeTrailingDelim(extractFilePath(temp)), ec);  // only when empty
}

}  // namespace pk
