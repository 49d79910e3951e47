#include "settings/language_override.h"

#include "platform/atomic_file.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// A stray large file is no language choice.
constexpr size_t kMaxOverrideBytes = 16;

}  // namespace

std::string languageOverridePath(const std::string& dataPath) {
    return dataPath + "/language";
}

std::string readLanguageOverride(const std::string& dataPath) {
    std::string bytes;
    if (!readWholeFile(languageOverridePath(dataPath), bytes, nullptr) ||
        bytes.size() > kMaxOverrideBytes)
        return {};
    return upperAscii(trim(bytes));
}

bool writeLanguageOverride(const std::string& dataPath, const std::string& code) {
    return writeFileAtomically(languageOverridePath(dataPath), code + "\n", nullptr);
}

}  // namespace pk
