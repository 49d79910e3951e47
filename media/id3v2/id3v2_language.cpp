/*
 * Picks the three-letter COMM language by matching the first two letters of the first non-empty
 * locale variable against a fixed table. Falls back to "eng" when nothing matches.
 */
#include "media/id3v2/id3v2_language.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace pk::id3v2 {

namespace {

struct Language {
    std::string_view two;
    std::string_view three;
};

constexpr std::array<Language, 24> kLanguages{{
    {"de", "deu"}, {"en", "eng"}, {"fr", "fra"}, {"es", "spa"}, {"it", "ita"}, {"nl", "nld"},
    {"pl", "pol"}, {"pt", "por"}, {"sv", "swe"}, {"da", "dan"}, {"nb", "nob"}, {"nn", "nno"},
    {"no", "nor"}, {"fi", "fin"}, {"cs", "ces"}, {"sk", "slk"}, {"hu", "hun"}, {"ru", "rus"},
    {"uk", "ukr"}, {"el", "ell"}, {"tr", "tur"}, {"ja", "jpn"}, {"zh", "zho"}, {"ko", "kor"},
}};

std::string_view localeName() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

}  // namespace

std::string commlanguage() {
    const std::string_view name = localeName();
    for (const Language& language : kLanguages) {
        // The two letters must be the whole name or be followed by '_', '.' or '@'. So
        // "pt_BR.UTF-8" gives "por", while "C" or "english" give "eng".
        if (name.substr(0, 2) == language.two &&
            (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@')) {
            return std::string(language.three);
        }
    }
    return "eng";
}

}  // namespace pk::id3v2
