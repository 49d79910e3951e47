// The similar matching ("ähnlich"): a window of the row's significant characters as long as
// the term must share over 80 % of its characters and about two thirds of its character
// pairs with the term. Windows slide one significant character at a time; the character
// overlap is kept up to date per step, so the pair count only runs where the overlap passes.
#include <array>

#include "search/query/search_plan.h"

namespace pk {

namespace {

constexpr uint8_t kKein = 0xFF;
constexpr int kIds = 69;
constexpr uint8_t kEndeS = 250;  // terminators never match each other
constexpr uint8_t kEndeL = 251;
constexpr uint8_t kBenutzt = 252;

// Ids of the significant characters after upper-casing: digits, A-Z, then Ä Ö Ü ß. A text is
// read as upper-cased, so a-z read as A-Z and ä ö ü as Ä Ö Ü (ids 36 to 61 and 66 to 68 stay
// free: the upper-casing leaves none of those characters).
constexpr std::array<uint8_t, 256> asciiIds() {
    std::array<uint8_t, 256> ids{};
    for (auto& id : ids)
        id = kKein;
    for (int c = '0'; c <= '9'; ++c)
        ids[c] = static_cast<uint8_t>(c - '0');
    for (int c = 'A'; c <= 'Z'; ++c)
        ids[c] = static_cast<uint8_t>(10 + c - 'A');
    for (int c = 'a'; c <= 'z'; ++c)
        ids[c] = static_cast<uint8_t>(10 + c - 'a');
    return ids;
}
constexpr std::array<uint8_t, 256> kAscii = asciiIds();

uint8_t umlautId(unsigned char second) {
    switch (second) {
        case 0x84:
            return 62;  // Ä
        case 0x96:
            return 63;  // Ö
        case 0x9C:
            return 64;  // Ü
        case 0x9F:
            return 65;  // ß
        case 0xA4:
            return 62;  // ä reads as Ä
        case 0xB6:
            return 63;  // ö reads as Ö
        case 0xBC:
            return 64;  // ü reads as Ü
        default:
            return kKein;
    }
}

// Appends the ids of the significant characters of a UTF-8 text (at most `max`).
void ids(std::string_view text, std::vector<uint8_t>& out, size_t max) {
    for (size_t i = 0; i < text.size() && out.size() < max; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        uint8_t id = kAscii[c];
        if (c == 0xC3 && i + 1 < text.size()) {
            id = umlautId(static_cast<unsigned char>(text[i + 1]));
            i += id == kKein ? 0 : 1;
        }
        if (id != kKein) {
            out.push_back(id);
        }
    }
}

// Pairs of S found in L (same character followed by the same character, each character of L
// used once); passes above 66.66 % of the pairs S can have.
bool paarepassen(const uint8_t* w, size_t wn, const std::vector<uint8_t>& c) {
    const bool wKuerzer = wn <= c.size();
    std::vector<uint8_t> s(wKuerzer ? w : c.data(),
                           (wKuerzer ? w : c.data()) + (wKuerzer ? wn : c.size()));
    std::vector<uint8_t> l(wKuerzer ? c.data() : w,
                           (wKuerzer ? c.data() : w) + (wKuerzer ? c.size() : wn));
    s.push_back(kEndeS);
    l.push_back(kEndeL);
    const size_t considered = s.size() - 1;
    if (considered < 2) {
        return false;
    }
    size_t paare = 0;
    for (size_t k = 0; k + 1 < s.size(); ++k) {
        for (size_t m = 0; m + 1 < l.size(); ++m) {
            if (l[m] == s[k] && l[m + 1] == s[k + 1]) {
                l[m] = kBenutzt;
                ++paare;
                break;
            }
        }
    }
    return static_cast<double>(paare) * 100.0 / static_cast<double>(considered - 1) > 66.66;
}

bool ueberlappung(size_t treffer, size_t n) {
    return n > 0 && static_cast<double>(treffer) * 100.0 / static_cast<double>(n) > 80.0;
}

}  // namespace

std::vector<uint8_t> signifikant(std::string_view upper, size_t max) {
    std::vector<uint8_t> out;
    ids(upper, out, max);
    return out;
}

namespace {

// The windows of the row's significant characters y against the term's c.
bool aehnlichFolge(const std::vector<uint8_t>& y, const std::vector<uint8_t>& c) {
    const size_t n = c.size();
    std::array<int32_t, kIds> inC{};
    std::array<int32_t, kIds> inW{};
    for (uint8_t id : c)
        ++inC[id];
    // Upper bound over the whole row: no window can share more characters than the row does.
    size_t gemeinsam = 0;
    for (uint8_t id : y)
        gemeinsam += ++inW[id] <= inC[id] ? 1 : 0;
    if (!ueberlappung(gemeinsam, n)) {
        return false;
    }
    inW.fill(0);
    gemeinsam = 0;
    const size_t first = std::min(n, y.size());
    for (size_t i = 0; i < first; ++i)
        gemeinsam += ++inW[y[i]] <= inC[y[i]] ? 1 : 0;
    for (size_t j = 0; j < y.size(); ++j) {
        const size_t wn = std::min(n, y.size() - j);
        if (ueberlappung(gemeinsam, n) && paarepassen(y.data() + j, wn, c)) {
            return true;
        }
        gemeinsam -= inW[y[j]]-- <= inC[y[j]] ? 1 : 0;
        if (j + n < y.size()) {
            gemeinsam += ++inW[y[j + n]] <= inC[y[j + n]] ? 1 : 0;
        }
    }
    return false;
}

thread_local std::vector<uint8_t> tZeichen;  // reused: no allocation per row

}  // namespace

bool aehnlichIds(std::string_view x, const std::vector<uint8_t>& c) {
    tZeichen.clear();
    ids(x, tZeichen, SIZE_MAX);
    return aehnlichFolge(tZeichen, c);
}

bool aehnlichTeile(const RComparisonParts& teile, const std::vector<uint8_t>& c) {
    tZeichen.clear();
    for (size_t i = 0; i < teile.anzahl; ++i) {
        ids(teile.teil[i], tZeichen, SIZE_MAX);
    }
    return aehnlichFolge(tZeichen, c);
}

bool aehnlich(std::string_view x, std::string_view term) {
    return aehnlichIds(x, signifikant(term, 255));
}

}  // namespace pk
