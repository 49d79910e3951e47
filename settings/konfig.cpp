/*
 * Maps RKonfig onto section K of the INI file through the konfigKeys() table, whose entries pair a
 * key name with either an accessor returning a reference to a field of type string, int32, bool or
 * byte, or an RKonfigChar; readField and writeField pick the action for each kind with the
 * Overloaded visitor. loadKonfig starts from the defaults, does the start bookkeeping, reads every
 * setting and writes the file back at once; readKonfig only reads; saveKonfig reloads the file and
 * overwrites the table keys and histories, so other sections and kept lines survive. konfig() is
 * one static RKonfig; konfigSnapshot and konfigUpdate guard it with one shared mutex.
 */
#include "settings/konfig.h"

#include <sys/stat.h>

#include <limits>
#include <mutex>
#include <random>
#include <shared_mutex>

#include "platform/encodings.h"
#include "platform/textrules.h"
#include "settings/inifile.h"
#include "settings/konfig_keys.h"

namespace pk {

namespace {

constexpr const char* K = kKonfigSection;
constexpr int kUseridLength = 25;

// Merges several lambdas into one visitor for std::visit; the deduction guide below lets
// Overloaded{...} take the lambdas' types.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

bool fileExists(const std::string& path) {
    struct stat st {};
    // True only for an existing regular file; an empty path or a folder gives false.
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string newUserid(SystemTime now) {
    // Seeded from the clock and std::random_device, so two starts in the same clock tick still
    // differ.
    std::seed_seq seed{static_cast<uint64_t>(now.time_since_epoch().count()),
                       static_cast<uint64_t>(std::random_device{}())};
    std::mt19937 random(seed);
    // Letters 'A' to 'Y' inclusive, kUseridLength of them.
    std::uniform_int_distribution<int> letter('A', 'Y');
    std::string id;
    for (int i = 0; i < kUseridLength; ++i)
        id += static_cast<char>(letter(random));
    return id;
}

// INSTDATUM, PROGVERS, userid and UCOUNT; written into `ini` at once. True on a first start.
bool loadBookkeeping(IniFile& ini, const RKonfigEnv& env, RKonfig& cfg, SystemTime now) {
    cfg.INSTDATUM = ini.readInteger(K, "INSTDATUM", 0);
    cfg.PROGVERS = ini.readString(K, "PROGVERS", "");
    // A first start is a missing, zero or unparsable INSTDATUM, or a stored version other than the
    // trimmed running one.
    const bool firstStart = cfg.INSTDATUM == 0 || cfg.PROGVERS != trim(env.programVersion);
    if (firstStart) {
        cfg.PROGVERS = trim(env.programVersion);
        cfg.INSTDATUM = static_cast<int32_t>(dayNumber(now));
        ini.writeString(K, "PROGVERS", cfg.PROGVERS);
        ini.writeInteger(K, "INSTDATUM", cfg.INSTDATUM);
        // These keys go into the INI object now; the file is written by the caller.
        ini.writeString(K, "STYLENAME", "Windows");
    }
    cfg.userid = ini.readString(K, "userid", "");
    // An id is generated only when none is stored, so it stays the same across starts.
    if (cfg.userid.empty()) {
        cfg.userid = newUserid(now);
        ini.writeString(K, "userid", cfg.userid);
    }
    int32_t count = ini.readInteger(K, "UCOUNT", 0);
    // The start count stops at the largest int32 instead of overflowing: 2147483647 stays
    // 2147483647.
    cfg.UCOUNT = count == std::numeric_limits<int32_t>::max() ? count : count + 1;
    ini.writeInteger(K, "UCOUNT", cfg.UCOUNT);
    return firstStart;
}

void readChar(const IniFile& ini, const char* key, const RKonfigChar& field, RKonfig& cfg) {
    std::string value = ini.readString(K, key, "");
    if (value.empty())
        return;
    size_t pos = 0;
    // Only the first code point counts; an allowed set that lacks it, or an empty value, leaves
    // the field as it was.
    char32_t c = nextCodePoint(value, pos);
    if (field.allowed && std::u32string_view(field.allowed).find(c) == std::u32string_view::npos) {
        return;
    }
    field.ref(cfg) = c;
}

void readField(const IniFile& ini, const RKonfigKey& entry, RKonfig& cfg) {
    const char* key = entry.key;
    std::visit(
        Overloaded{
            [&](std::string& (*ref)(RKonfig&)) { ref(cfg) = ini.readString(K, key, ref(cfg)); },
            [&](int32_t& (*ref)(RKonfig&)) { ref(cfg) = ini.readInteger(K, key, ref(cfg)); },
            [&](bool& (*ref)(RKonfig&)) { ref(cfg) = ini.readBool(K, key, ref(cfg)); },
            [&](uint8_t& (*ref)(RKonfig&)) {
                // The cast keeps the low byte, so 300 becomes 44.
                ref(cfg) = static_cast<uint8_t>(ini.readInteger(K, key, ref(cfg)));
            },
            [&](const RKonfigChar& field) { readChar(ini, key, field, cfg); },
        },
        entry.field);
}

void writeField(IniFile& ini, const RKonfigKey& entry, RKonfig& cfg) {
    const char* key = entry.key;
    std::visit(Overloaded{
                   [&](std::string& (*ref)(RKonfig&)) { ini.writeString(K, key, ref(cfg)); },
                   [&](int32_t& (*ref)(RKonfig&)) { ini.writeInteger(K, key, ref(cfg)); },
                   [&](bool& (*ref)(RKonfig&)) { ini.writeBool(K, key, ref(cfg)); },
                   [&](uint8_t& (*ref)(RKonfig&)) { ini.writeInteger(K, key, ref(cfg)); },
                   [&](const RKonfigChar& field) {
                       std::string text;
                       // A character 0 is written as an empty value, which readChar reads back as
                       // "leave the default".
                       if (field.ref(cfg) != 0)
                           appendUtf8(text, field.ref(cfg));
                       ini.writeString(K, key, text);
                   },
               },
               entry.field);
}

std::vector<std::string> readHistory(const IniFile& ini, const char* base) {
    std::vector<std::string> history;
    // Always kHistoryLength entries, missing keys as empty strings.
    for (int n = 1; n <= kHistoryLength; ++n)
        history.push_back(ini.readString(K, historyKey(base, n), ""));
    return history;
}

void writeHistory(IniFile& ini, const char* base, const std::vector<std::string>& history) {
    for (int n = 1; n <= kHistoryLength; ++n) {
        size_t i = static_cast<size_t>(n - 1);
        // Positions past the end of `history` are written empty, clearing entries left by a longer
        // history; entries past kHistoryLength are not written.
        ini.writeString(K, historyKey(base, n), i < history.size() ? history[i] : "");
    }
}

std::string withBlank(std::string_view parameter, bool blank) {
    // E.g. "/ADD " gives "/ADD " with the flag set and "/ADD" without it.
    return trimRight(parameter) + (blank ? " " : "");
}

// Rules that go beyond reading a key with its type.
void applyLoadRules(const IniFile& ini, RKonfig& cfg) {
    int32_t mode = ini.readInteger(K, "indexmemmode", 9);
    // Only 0 and 5 are kept; any other value, and a missing key, give 9.
    cfg.indexmemmode = static_cast<uint8_t>(mode == 0 || mode == 5 ? mode : 9);
    // The default depends on MP3PLAYER as just read from the file, not on the default path.
    cfg.STANDARDPLAYER = ini.readBool(K, "STANDARDPLAYER", !fileExists(cfg.MP3PLAYER));
    cfg.MP3PLAYERPARAMETERADD =
        withBlank(cfg.MP3PLAYERPARAMETERADD, cfg.MP3PLAYERPARAMETERADDSPACE);
    cfg.MP3PLAYERPARAMETERCLASS =
        withBlank(cfg.MP3PLAYERPARAMETERCLASS, cfg.MP3PLAYERPARAMETERCLASSSPACE);
}

void readSettings(const IniFile& ini, RKonfig& cfg) {
    for (const RKonfigKey& entry : konfigKeys())
        readField(ini, entry, cfg);
    cfg.suchbegriff = readHistory(ini, "suchbegriff");
    cfg.suchbegriff_alb = readHistory(ini, "suchbegriff_alb");
    // Runs last because its rules use values read by the table.
    applyLoadRules(ini, cfg);
}

std::shared_mutex& konfigMutex() {
    // A function-local static, created on first use.
    static std::shared_mutex mutex;
    return mutex;
}

}  // namespace

std::string konfigIniPath(const std::string& dataPath) {
    return dataPath + "/Plattenkiste.INI";
}

RKonfig defaultKonfig(const RKonfigEnv& env) {
    RKonfig cfg;
    cfg.MP3PLAYER = env.programFolder + "/pkplayer";
    cfg.MP3PLAYERPRE = env.programFolder + "/pkplayer";
    cfg.VIDEOPLAYER = "/usr/bin/vlc";
    cfg.STANDARDPLAYER = !fileExists(cfg.MP3PLAYER);
    cfg.Logdatei = env.dataPath + "/Plattenkiste.log";
    cfg.DOWNLOADDIR = env.dataPath + "/download";
    return cfg;
}

RKonfigLoadResult loadKonfig(const RKonfigEnv& env, RKonfig& cfg) {
    RKonfigLoadResult result;
    const std::string path = konfigIniPath(env.dataPath);
    IniFile ini;
    // On failure `cfg` is left as passed in and both result flags stay false.
    if (env.dataPath.empty() || !ini.load(path))
        return result;
    cfg = defaultKonfig(env);
    result.newVersion =
        loadBookkeeping(ini, env, cfg, env.now ? env.now() : SystemTime::clock::now());
    readSettings(ini, cfg);
    // `loaded` also needs the write back to succeed, which stores the bookkeeping keys at once.
    result.loaded = ini.save(path);
    return result;
}

bool readKonfig(const RKonfigEnv& env, RKonfig& cfg) {
    // Defaults are set before anything can fail, so `cfg` holds them even when false is returned.
    cfg = defaultKonfig(env);
    IniFile ini;
    if (env.dataPath.empty() || !ini.load(konfigIniPath(env.dataPath)))
        return false;
    readSettings(ini, cfg);
    return true;
}

bool saveKonfig(const RKonfigEnv& env, const RKonfig& cfg, std::string* error) {
    const std::string path = konfigIniPath(env.dataPath);
    IniFile ini;
    // Reloading keeps the file's other sections and lines; a missing file loads as empty and is
    // created by the save.
    if (!ini.load(path, error))
        return false;
    // The table's accessors take a non-const RKonfig, hence the copy of the const `cfg`.
    RKonfig values = cfg;  // the key table hands out references for reading and writing
    for (const RKonfigKey& entry : konfigKeys())
        writeField(ini, entry, values);
    writeHistory(ini, "suchbegriff", cfg.suchbegriff);
    writeHistory(ini, "suchbegriff_alb", cfg.suchbegriff_alb);
    ini.writeInteger(K, "UCOUNT", cfg.UCOUNT);
    // An id already in the file wins over the one in memory.
    if (ini.readString(K, "userid", "").empty())
        ini.writeString(K, "userid", cfg.userid);
    return ini.save(path, error);
}

RKonfig& konfig() {
    // Reads and writes through this reference take no lock.
    static RKonfig settings;
    return settings;
}

RKonfig konfigSnapshot() {
    // A shared lock: several snapshots may copy at once, but not while konfigUpdate runs.
    std::shared_lock lock(konfigMutex());
    return konfig();
}

void konfigUpdate(const std::function<void(RKonfig&)>& change) {
    // An exclusive lock: `change` runs while no snapshot is copying.
    std::unique_lock lock(konfigMutex());
    change(konfig());
}

}  // namespace pk
