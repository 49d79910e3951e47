#pragma once
// The user-interface language chosen by the user ("DE" or "EN"), kept in a small file in the
// data path and read at the next start. Any window that offers the choice uses these two.
#include <string>

namespace pk {

// data path + "/language"
std::string languageOverridePath(const std::string& dataPath);
// The stored choice, upper-cased and trimmed; empty when there is none.
std::string readLanguageOverride(const std::string& dataPath);
// Stores `code`; false when the file cannot be written.
bool writeLanguageOverride(const std::string& dataPath, const std::string& code);

}  // namespace pk
