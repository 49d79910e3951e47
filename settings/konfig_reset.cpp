/*
 * Resets the configuration after the user confirms it. The current ini file is renamed to a
 * time-stamped backup in the data folder. A new file is then written that holds only the userid in
 * the KONFIG section. The result tells the caller whether the user cancelled, the rename failed,
 * or the program should end.
 */
#include <cstdio>
#include <ctime>

#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "settings/inifile.h"
#include "settings/konfig.h"
#include "settings/konfig_keys.h"
#include "settings/konfig_messages.h"

namespace pk {

namespace {

// "yyyy-mm-dd_hh_nn_ss" in local time.
std::string backupStamp(SystemTime when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    // POSIX localtime_r fills the caller's tm, so no shared static buffer is involved.
    localtime_r(&t, &tm);
    char buf[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1; every field is
    // zero-padded to a fixed width.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d_%02d_%02d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool confirmed() {
    MessageRequest ask{MessageKind::Confirmation,
                       konfig_messages::kResetQuestion,
                       {DialogButton::Ok, DialogButton::Abort},
                       {}};
    return dialogs().message(ask) == DialogButton::Ok;
}

}  // namespace

KonfigResetResult resetKonfig(const RKonfigEnv& env, const RKonfig& cfg) {
    trace(konfig_messages::kResetTrace);
    if (!confirmed())
        return KonfigResetResult::Cancelled;
    const std::string path = konfigIniPath(env.dataPath);
    // env.now lets callers supply the clock; when it is empty, the system clock is used.
    const SystemTime now = env.now ? env.now() : SystemTime::clock::now();
    const std::string backup = env.dataPath + "/Plattenkiste.inibackup_" + backupStamp(now);
    // When the rename fails, nothing is written and the existing file stays where it was.
    if (std::rename(path.c_str(), backup.c_str()) != 0) {
        dialogs().error(konfig_messages::kResetFailed);
        return KonfigResetResult::Failed;
    }
    IniFile fresh;
    // Only the userid is carried over from the old configuration.
    fresh.writeString(kKonfigSection, "userid", cfg.userid);
    fresh.save(path);  // a missing file is created empty at the next start anyway
    dialogs().information(konfig_messages::kResetDone);
    return KonfigResetResult::EndProgram;
}

}  // namespace pk
