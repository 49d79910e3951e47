#pragma once
// The user-interface language chosen by the user ("DE" or "EN"), kept as the key "SPRACHE" of
// the configuration file and read at the next start. Any window that offers the choice uses
// these two.
#include <string>
#include <string_view>

namespace pk {

inline constexpr const char* kLanguageKey = "SPRACHE";
// The confirmations of a choice ("DE" or "EN" for %s) and of its removal.
inline constexpr std::string_view kLanguageSet =
    "Sprache %s wurde eingestellt, bitte starten Sie die Anwendung neu damit die Änderung "
    "wirksam wird";
inline constexpr std::string_view kLanguageReset =
    "Die Spracheeinstellung wurde zurückgesetzt, bitte starten Sie die Anwendung neu damit die "
    "Änderung wirksam wird";

// kLanguageSet for the code.
std::string languageSetText(const std::string& code);

// The stored choice, upper-cased and trimmed; empty when there is none (or it is no code).
std::string readLanguageOverride(const std::string& dataPath);
// Stores `code` (empty: removes the choice); false when the file cannot be written.
bool writeLanguageOverride(const std::string& dataPath, const std::string& code);

}  // namespace pk
