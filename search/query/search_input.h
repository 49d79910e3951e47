#pragma once
// The search controls as rules: the captions of the option groups with their letters, and what
// the search input offers after a source change (an editable field with the term history, or
// the fixed filter list of the source "w").
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

struct RSuchoptionCaption {
    char32_t letter;
    std::string_view caption;
};

inline constexpr std::array<RSuchoptionCaption, 5> kSuchquellenCaptions{{
    {U't', "Titel/Artist"},
    {U'a', "Album"},
    {U'g', "Genre"},
    {U'l', "Alle"},
    {U'w', "weitere"},
}};
inline constexpr std::array<RSuchoptionCaption, 4> kSuchverfahrenCaptions{{
    {U'g', "genau"},
    {U'u', "und"},
    {U'o', "oder"},
    {U'n', "ähnlich"},
}};
inline constexpr std::array<RSuchoptionCaption, 3> kSuchenachCaptions{{
    {U'a', "Audio"},
    {U'v', "Video"},
    {U'l', "Alle"},
}};
inline constexpr std::string_view kAlleIndexDateien = "alle Index-Dateien";

struct RSuchfeld {
    bool festeListe = false;  // the filter list: a fixed drop-down, nothing typed
    bool textLeeren = false;  // the text goes (the kind of input changed, or a filter source)
    std::vector<std::string> eintraege;
};

// The input after a source change or at start: `warFesteListe` is what it was before.
RSuchfeld suchfeldvorbereiten(char32_t quelle, bool warFesteListe,
                              const std::vector<std::string>& verlauf,
                              const std::vector<std::string>& gruppen);

// "Alle": the input text and source it sets before searching.
inline constexpr std::string_view kAlleSuchbegriff = "*";

}  // namespace pk
