// The term of a search prepared once, and the match of one row on its stored UTF-8 bytes.
#include "search/search_plan.h"

#include <string.h>

#include "media/filetype_unit.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// Splits the trimmed term at single spaces into at most kMaxSuchworte words; a run of spaces gives
// empty pieces, which are skipped, so "A  B" yields "A" and "B".
std::vector<std::string> suchworte(std::string_view s) {
    std::vector<std::string> worte;
    s = trimView(s);
    size_t pos = 0;
    while (pos < s.size() && worte.size() < kMaxSuchworte) {
        const size_t end = std::min(s.find(' ', pos), s.size());
        if (end > pos) {
            worte.emplace_back(s.substr(pos, end - pos));
        }
        // Steps past the space; at the end of the text end equals the size, so pos passes the size
        // and the loop stops.
        pos = end + 1;
    }
    return worte;
}

// The extension list for the file kind letter; any other letter gives an empty list, which
// dateiartpasst takes as no file kind filter.
std::string extliste(char32_t nach) {
    switch (nach) {
        case U'a':
            return ext_audio + ext_cue;
        case U'l':
            return ext_audio + ext_video + ext_cue;
        case U'v':
            return ext_video;
        default:
            return {};
    }
}

// Marks the cell columns the comparison text reads, so the row walk can tell whether a row is
// complete in memory. Album modes t, a and l read the album tag from meta, and modes v, a and l
// need the path.
void spalten(RSuchplan& plan) {
    const bool tag = plan.opt.album == U't' || plan.opt.album == U'a' || plan.opt.album == U'l';
    const bool folder = plan.opt.album == U'v' || plan.opt.album == U'a' || plan.opt.album == U'l';
    switch (plan.opt.quelle) {
        case U't':
            plan.braucht[kMiColName] = true;
            break;
        case U'g':
        case U'w':
            plan.braucht[kMiColMeta] = true;
            break;
        case U'l':
            // Source l reads name and genre, then falls through so its album part adds the same
            // columns as source a.
            plan.braucht[kMiColName] = plan.braucht[kMiColMeta] = true;
            [[fallthrough]];
        case U'a':
            plan.braucht[kMiColMeta] = plan.braucht[kMiColMeta] || tag;
            plan.braucht[kMiColPath] = folder;
            break;
        default:
            break;
    }
}

// Byte search of word in x, over any bytes.
bool contains(std::string_view x, std::string_view word) {
    return ::memmem(x.data(), x.size(), word.data(), word.size()) != nullptr;
}

}  // namespace

// Every word must occur; each occurrence found is blotted out with "¿" so it serves one word.
bool jedeswort(const RSuchplan& plan, std::string& x) {
    // Words are tried in plan order, each searched from the start of x, so a later word cannot
    // reuse text an earlier word already covered.
    for (const std::string& wort : plan.worte) {
        const size_t at = x.find(wort);
        if (at == std::string::npos) {
            return false;
        }
        std::string blot;
        // The blot has two bytes for each UTF-16 unit of the word.
        for (size_t i = utf16Length(wort); i > 0; --i) {
            blot += "\xC2\xBF";
        }
        x.replace(at, wort.size(), blot);
    }
    return true;
}

namespace {

// True as soon as one word occurs; with no words it is false.
bool einwort(const RSuchplan& plan, std::string_view x) {
    for (const std::string& wort : plan.worte) {
        if (contains(x, wort)) {
            return true;
        }
    }
    return false;
}

// Album mode t appends the album tag as it stands; v, a and l append albumkey of tag and path; any
// other mode appends nothing.
void albumkeyAppend(std::string& x, const RZeile& z, char32_t modus) {
    if (modus == U't') {
        appendUpper(x, subfieldView(z.meta, msf_album));
    } else if (modus == U'v' || modus == U'a' || modus == U'l') {
        appendUpper(x, albumkey(subfieldView(z.meta, msf_album), z.pfad, modus));
    }
}

}  // namespace

// The n-th TAB-separated part, trimmed, as getsubfield reads it.
std::string_view subfieldView(std::string_view meta, int64_t n) {
    // Parts count from 1: for meta "A\tB\tC" and n 2 the loop skips "A", finds the tab at 3 and
    // returns "B". An n below 1 or past the last part gives an empty view.
    size_t start = 0;
    for (int64_t i = 1; start < meta.size(); ++i) {
        const size_t tab = std::min(meta.find('\t', start), meta.size());
        if (i == n) {
            return trimView(meta.substr(start, tab - start));
        }
        start = tab + 1;
    }
    return {};
}

namespace {

// " " + Q + the upper-cased text + Q + " " with one growth of the buffer.
void feldAppend(std::string& x, std::string_view text) {
    // Four bytes beyond the text hold the two spaces and two quotes; text "ab" adds six bytes.
    const size_t base = x.size();
    x.resize(base + text.size() + 4);
    char* o = x.data() + base;
    o[0] = ' ';
    o[1] = kSuchQuote;
    upperInto(o + 2, text);
    o[text.size() + 2] = kSuchQuote;
    o[text.size() + 3] = ' ';
}

}  // namespace

// " " + Q + upper-cased comparison text + Q + " ".
void vergleichstext(const RSuchplan& plan, const RZeile& z, std::string& x) {
    // Sources t and g return at once, since feldAppend already closes the field; the other cases
    // leave it open for the closing quote and space below.
    switch (plan.opt.quelle) {
        case U't':
            return feldAppend(x, z.name);
        case U'g':
            return feldAppend(x, subfieldView(z.meta, msf_genre));
        case U'a':
            x += " \"";
            albumkeyAppend(x, z, plan.opt.album);
            break;
        case U'l':
            // Source l gives one quoted field holding three quoted parts: name, album key and
            // genre.
            x += " \"\"";
            appendUpper(x, z.name);
            x += "\" \"";
            albumkeyAppend(x, z, plan.opt.album);
            x += "\" \"";
            appendUpper(x, subfieldView(z.meta, msf_genre));
            x += '"';
            break;
        // Unknown sources compare against an empty field.
        default:
            x += " \"";
            break;
    }
    x += "\" ";
}

// The term is upper-cased once here, so the words, the "*" check and the whole-term search all
// work on upper case, as the comparison text does.
RSuchplan suchplan(const std::string& eingabe, const RSuchoptionen& opt) {
    RSuchplan plan;
    plan.opt = opt;
    plan.S = upperSystem(eingabe);
    plan.alle = plan.S == "*";
    plan.worte = suchworte(plan.S);
    plan.C = signifikant(plan.S, 255);
    plan.extliste = extliste(opt.nach);
    spalten(plan);
    // Only filter searches plan a filter.
    if (opt.quelle == U'w') {
        filterplanen(plan);
    }
    return plan;
}

// x is a buffer owned by the caller and reused from row to row; jedeswort changes it, so it is
// rebuilt for each row. Filter searches are decided before the "*" shortcut and return their own
// count.
int32_t treffer(const RSuchplan& plan, const RZeile& zeile, std::string& x) {
    if (plan.opt.quelle == U'w') {
        return filtertreffer(plan, zeile.meta, x);
    }
    if (plan.alle) {
        return 1;
    }
    x.clear();
    vergleichstext(plan, zeile, x);
    // Verfahren g looks for the whole term, o for any word, u for every word, n uses aehnlichIds
    // against C; other letters never match.
    switch (plan.opt.verfahren) {
        case U'g':
            return contains(x, plan.S) ? 1 : 0;
        case U'o':
            return einwort(plan, x) ? 1 : 0;
        case U'u':
            return jedeswort(plan, x) ? 1 : 0;
        case U'n':
            return aehnlichIds(x, plan.C) ? 1 : 0;
        default:
            return 0;
    }
}

// Looks up ".EXT," with the extension trimmed and upper-cased, so "song.mp3" is looked up as
// ".MP3,"; the comma keeps ".MP" from matching ".MP3,".
bool dateiartpasst(const RSuchplan& plan, std::string_view pfad, std::string& puffer) {
    if (plan.extliste.empty()) {
        return true;
    }
    // With a file kind chosen, a path without a dot never passes.
    const size_t dot = pfad.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    puffer.clear();
    puffer += '.';
    appendUpper(puffer, trimView(pfad.substr(dot + 1)));
    puffer += ',';
    return plan.extliste.find(puffer) != std::string::npos;
}

}  // namespace pk
