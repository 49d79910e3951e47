/*
 * Reads and writes the language key in the KONFIG section of the configuration file, and builds
 * the confirmation text for a chosen code.
 */
#include "settings/language_override.h"

#include "platform/textrules.h"
#include "settings/inifile.h"
#include "settings/konfig.h"
#include "settings/konfig_keys.h"

namespace pk {

namespace {

// A language code is a few letters; anything longer is no choice.
constexpr size_t kMaxCodeLength = 8;

}  // namespace

std::string languageSetText(const std::string& code) {
    std::string text(kLanguageSet);
    // Replaces the first "%s" with the code, e.g. "EN".
    text.replace(text.find("%s"), 2, code);
    return text;
}

std::string readLanguageOverride(const std::string& dataPath) {
    IniFile ini;
    if (!ini.load(konfigIniPath(dataPath)))
        return {};
    const std::string code = upperAscii(trim(ini.readString(kKonfigSection, kLanguageKey, "")));
    // A value longer than eight characters counts as no choice and comes back empty.
    return code.size() > kMaxCodeLength ? std::string() : code;
}

bool writeLanguageOverride(const std::string& dataPath, const std::string& code) {
    const std::string path = konfigIniPath(dataPath);
    IniFile ini;
    // If the file cannot be loaded, nothing is written and false is returned, so no new file is
    // made here.
    if (!ini.load(path))
        return false;
    ini.writeString(kKonfigSection, kLanguageKey, code);
    return ini.save(path);
}

}  // namespace pk
