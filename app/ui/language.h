#pragma once
// The user-interface language chosen in the configuration dialog, applied at start.
#include <string>

namespace pk {

// Sets the default locale from the stored choice ("EN" English, otherwise German).
void applyLanguageOverride(const std::string& dataPath);

}  // namespace pk
