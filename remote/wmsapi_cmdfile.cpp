/*
 * Reads the command file a launcher drops into the start or data folder and turns it into a
 * pending command. readcommandfile loads the file, deletes it, trims the command and parameter,
 * and upper-cases the command. For tag-edit requests it puts a refusal message in place of a name
 * that cannot have arrived whole; tageditrefusal holds the same checks for use at the other end.
 */
#include "remote/wmsapi_cmdfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/paths.h"
#include "platform/textrules.h"
#include "remote/wmsapi_messages.h"
#include "settings/inifile.h"

namespace pk {

namespace {

bool exists(const std::string& path) {
    struct stat st {};
    // Only regular files count, so a folder with the command file's name reads as no file.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Why the request cannot name the file its sender meant; a stray line in the section is the
// rest of a name that a line break cut off.
std::string_view refusalof(const IniFile& ini, std::string_view file) {
    if (!ini.strayLines(wmsapi::kSection).empty()) {
        return wmsapi::kNameWithLineBreak;
    }
    return tageditrefusal(file);
}

}  // namespace

std::string_view tageditrefusal(std::string_view file) {
    if (file.find_first_of("\r\n") != std::string_view::npos) {
        return wmsapi::kNameWithLineBreak;
    }
    // PATH_MAX counts the terminating zero, so a name of PATH_MAX bytes or more cannot be opened.
    if (file.size() >= PATH_MAX) {
        return wmsapi::kNameTooLong;
    }
    return {};
}

std::string commandfilepath(const std::string& folder) {
    return includeTrailingDelim(folder) + std::string(wmsapi::kCommandFile);
}

int64_t readcommandfile(const std::string& folder, RPendingCommand& pending) {
    const std::string path = commandfilepath(folder);
    if (!exists(path)) {
        return wmsapi::kFileNone;
    }
    IniFile ini;
    // Loading and deleting must both succeed; if either fails, nothing is taken from the file.
    if (!ini.load(path) || ::unlink(path.c_str()) != 0) {
        return wmsapi::kFileReadError;
    }
    pending.command = upperAscii(trim(ini.readString(wmsapi::kSection, wmsapi::kKeyCommand, "")));
    pending.parameter = trim(ini.readString(wmsapi::kSection, wmsapi::kKeyParameter, ""));
    if (pending.command == wmsapi::kCommandTagEdit) {
        pending.refusal = refusalof(ini, pending.parameter);
        if (!pending.refusal.empty()) {
            pending.parameter.clear();
        }
    }
    return wmsapi::kFileRead;
}

}  // namespace pk
