// The further filters of the source "w": rating, group, genre and year.
#include "media/tag_toolbox_unit.h"
#include "platform/encodings.h"
#include "platform/textrules.h"
#include "search/query/search_messages.h"
#include "search/query/search_plan.h"

namespace pk {

namespace {

// Text that does not parse counts as 0, so a missing rating compares as 0.
int64_t alsZahl(std::string_view text) {
    int64_t value = 0;
    return dbParseInt(text, value) ? value : 0;
}

// Counts the slash-separated parts equal to `v` after trimming; example: "ROCK / POP" with "POP"
// gives 1. Without a slash the whole trimmed text is compared, and an empty field never matches.
int32_t namenstreffer(std::string_view x, std::string_view v) {
    if (x.empty()) {
        return 0;
    }
    v = trimView(v);
    if (x.find('/') == std::string_view::npos) {
        return trimView(x) == v ? 1 : 0;
    }
    int32_t n = 0;
    size_t start = 0;
    // After the last part `start` becomes size + 1, which ends the loop; a trailing slash
    // therefore adds one empty part.
    for (size_t slash = x.find('/'); start <= x.size(); slash = x.find('/', start)) {
        const size_t end = slash == std::string_view::npos ? x.size() : slash;
        n += trimView(x.substr(start, end - start)) == v ? 1 : 0;
        start = end + 1;
    }
    return n;
}

// Same length and, position by position, "*", "X" or the same character in the value.
bool jahrpasst(std::string_view x, std::string_view v) {
    // Lengths are compared in UTF-16 units first, so "198" never matches "1985" and the pattern
    // cannot be shorter than the year.
    if (utf16Length(x) != utf16Length(v)) {
        return false;
    }
    size_t px = 0;
    size_t pv = 0;
    while (px < x.size() && pv < v.size()) {
        const char32_t cx = nextCodePoint(x, px);
        const char32_t cv = nextCodePoint(v, pv);
        if (cv != U'*' && cv != U'X' && cv != cx) {
            return false;
        }
    }
    return true;
}

}  // namespace

void filterplanen(RSearchPlan& plan) {
    // The label is the text up to and including the first colon and the value is the trimmed rest;
    // without a colon the label is empty and none of the labels can match.
    const size_t colon = plan.S.find(':');
    const std::string l =
        colon == std::string::npos ? std::string() : trim(plan.S.substr(0, colon + 1));
    plan.V = trim(colon == std::string::npos ? plan.S : plan.S.substr(colon + 1));
    struct RLabel {
        std::string_view text;
        filterart art;
        mediasubfield feld;
    };
    const RLabel labels[] = {{suchmsg::kWertungGenau, fa_wertunggenau, msf_rating},
                             {suchmsg::kWertungMind, fa_wertungmind, msf_rating},
                             {suchmsg::kGruppe, fa_name, msf_groups},
                             {suchmsg::kGenre, fa_name, msf_genre},
                             {suchmsg::kJahr, fa_jahr, msf_year}};
    // There is no break, so when several labels occur, the one listed last decides.
    for (const RLabel& label : labels) {
        if (l.find(upperSystem(label.text)) != std::string::npos) {
            plan.art = label.art;
            plan.filterfeld = label.feld;
        }
    }
    const bool frage = plan.filterfeld == msf_genre || plan.filterfeld == msf_year;
    // A question is due only for genre or year filters whose value is the upper-cased input
    // placeholder itself.
    plan.fragen = plan.art != fa_keine && frage && plan.V == upperSystem(suchmsg::kEingabe);
}

int32_t filtertreffer(const RSearchPlan& plan, std::string_view meta, std::string& x) {
    x.clear();
    // `x` is a reused buffer and ends up holding the upper-cased subfield.
    appendUpper(x, subfieldView(meta, plan.filterfeld));
    switch (plan.art) {
        case fa_wertunggenau:
            // Example: value "3" and field "3" give 1; a field that does not parse counts as 0.
            return alsZahl(plan.V) == alsZahl(x) ? 1 : 0;
        case fa_wertungmind:
            return alsZahl(x) >= alsZahl(plan.V) ? 1 : 0;
        case fa_name:
            return namenstreffer(x, plan.V);
        case fa_jahr:
            return jahrpasst(x, plan.V) ? 1 : 0;
        default:
            return 0;
    }
}

// Order: minimum rating 1 to 4, exact rating 1 to 5, the year prompt, the groups, the genre
// prompt, then the sorted genres. Group names follow their label without a space.
std::vector<std::string> filterliste(const std::vector<std::string>& gruppen) {
    std::vector<std::string> liste;
    for (int i = 1; i <= 4; ++i) {
        liste.push_back(std::string(suchmsg::kWertungMind) + " " + std::to_string(i));
    }
    for (int i = 1; i <= 5; ++i) {
        liste.push_back(std::string(suchmsg::kWertungGenau) + " " + std::to_string(i));
    }
    liste.push_back(std::string(suchmsg::kJahr) + " " + std::string(suchmsg::kEingabe));
    for (const std::string& gruppe : gruppen) {
        liste.push_back(std::string(suchmsg::kGruppe) + gruppe);
    }
    liste.push_back(std::string(suchmsg::kGenre) + " " + std::string(suchmsg::kEingabe));
    for (const std::string& genre : sortedgenres()) {
        liste.push_back(std::string(suchmsg::kGenre) + " " + genre);
    }
    return liste;
}

}  // namespace pk
