#pragma once
// The user-interface language chosen by the user ("DE" or "EN"), kept as the key "SPRACHE" of
// the configuration file and read at the next start. Any window that offers the choice uses
// these two.
#include <string>

namespace pk {

inline constexpr const char* kLanguageKey = "SPRACHE";

// The stored choice, upper-cased and trimmed; empty when there is none (or it is no code).
std::string readLanguageOverride(const std::string& dataPath);
// Stores `code` (empty: removes the choice); false when the file cannot be written.
bool writeLanguageOverride(const std::string& dataPath, const std::string& code);

}  // namespace pk
