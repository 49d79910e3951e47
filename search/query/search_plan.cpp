// The term of a search prepared once, and the match of one row on its stored UTF-8 bytes.
#include "search/query/search_plan.h"

#include <string.h>

#include <cstring>

#include "media/filetype_unit.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// Splits the trimmed term at spaces and skips empty pieces, up to kMaxSuchworte words. Example: "
// A  B " gives A and B.
std::vector<std::string> suchworte(std::string_view s) {
    std::vector<std::string> worte;
    s = trimView(s);
    size_t pos = 0;
    while (pos < s.size() && worte.size() < kMaxSuchworte) {
        const size_t end = std::min(s.find(' ', pos), s.size());
        if (end > pos) {
            worte.emplace_back(s.substr(pos, end - pos));
        }
        pos = end + 1;
    }
    return worte;
}

// Catalogue lists for the file kind. Any other letter gives an empty list, which admits every
// file.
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

// Marks the columns a row's comparison text reads: album modes t, a and l use the tag in the
// metadata, and v, a and l use the path. Source l takes name and metadata, then falls through to
// add the path. With source a and mode v, only the path is needed.
void spalten(RSearchPlan& plan) {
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

bool contains(std::string_view x, std::string_view word) {
    return ::memmem(x.data(), x.size(), word.data(), word.size()) != nullptr;
}

}  // namespace

// Every word must occur; each occurrence found is blotted out with "¿" so it serves one word.
bool jedeswort(const RSearchPlan& plan, std::string& x) {
    for (const std::string& wort : plan.worte) {
        const size_t at = x.find(wort);
        if (at == std::string::npos) {
            return false;
        }
        std::string blot;
        // One "¿" is written per UTF-16 unit of the word. A word repeated in the term therefore
        // needs as many occurrences in the text: "ROCK ROCK" fails on " "ROCK ROLL" ".
        for (size_t i = utf16Length(wort); i > 0; --i) {
            blot += "\xC2\xBF";
        }
        x.replace(at, wort.size(), blot);
    }
    return true;
}

namespace {

bool einwort(const RSearchPlan& plan, std::string_view x) {
    for (const std::string& wort : plan.worte) {
        if (contains(x, wort)) {
            return true;
        }
    }
    return false;
}

// The album key of the row, not yet upper-cased; `puffer` holds it when it is composed.
std::string_view albumtext(const RRowCells& z, char32_t modus, std::string& puffer) {
    // Mode t needs no buffer, because the view points into the metadata cell. Composed keys live
    // in puffer, so the returned view stays valid only while puffer is unchanged.
    if (modus == U't') {
        return subfieldView(z.meta, msf_album);
    }
    if (modus == U'v' || modus == U'a' || modus == U'l') {
        puffer = albumkey(subfieldView(z.meta, msf_album), z.pfad, modus);
        return puffer;
    }
    return {};
}

}  // namespace

namespace {

// Writes the pieces one after another, the texts upper-cased, with one growth of the buffer.
class TTextSchreiber {
  public:
    // Grows x once by laenge, so laenge must equal every byte written afterwards. Growing x
    // elsewhere between the writes would leave fo dangling.
    TTextSchreiber(std::string& x, size_t laenge) {
        const size_t base = x.size();
        x.resize(base + laenge);
        fo = x.data() + base;
    }
    TTextSchreiber& roh(std::string_view text) {
        if (!text.empty()) {  // an empty cell may have no storage at all
            std::memcpy(fo, text.data(), text.size());
        }
        fo += text.size();
        return *this;
    }
    TTextSchreiber& gross(std::string_view text) {
        // fo advances by text.size(), so upperInto must keep the byte length of the text.
        upperInto(fo, text);
        fo += text.size();
        return *this;
    }

  private:
    char* fo;
};

// " " + Q + the upper-cased text + Q + " ".
void feldAppend(std::string& x, std::string_view text) {
    // The 4 extra bytes are the quote pairs " \"" and "\" ".
    TTextSchreiber(x, text.size() + 4).roh(" \"").gross(text).roh("\" ");
}

// " " + Q + [Q + name + Q + " " + Q + album key + Q + " " + Q + genre + Q] + Q + " ".
void alleAppend(std::string& x, const RComparisonParts& t) {
    // The 12 extra bytes are the four three-byte separators.
    TTextSchreiber(x, t.teil[0].size() + t.teil[1].size() + t.teil[2].size() + 12)
        .roh(" \"\"")
        .gross(t.teil[0])
        .roh("\" \"")
        .gross(t.teil[1])
        .roh("\" \"")
        .gross(t.teil[2])
        .roh("\"\" ");
}

}  // namespace

void vergleichsteile(const RSearchPlan& plan, const RRowCells& z, RComparisonParts& t) {
    // anzahl is reset because t may be reused. Album parts may point into t.puffer, so the parts
    // are valid only while t lives.
    t.anzahl = 1;
    switch (plan.opt.quelle) {
        case U't':
            t.teil[0] = z.name;
            break;
        case U'g':
            t.teil[0] = subfieldView(z.meta, msf_genre);
            break;
        case U'a':
            t.teil[0] = albumtext(z, plan.opt.album, t.puffer);
            break;
        case U'l':
            t.anzahl = 3;
            t.teil = {z.name, albumtext(z, plan.opt.album, t.puffer),
                      subfieldView(z.meta, msf_genre)};
            break;
        default:
            t.teil[0] = {};
            break;
    }
}

// " " + Q + upper-cased comparison text + Q + " ".
void vergleichstext(const RSearchPlan& plan, const RRowCells& z, std::string& x) {
    RComparisonParts t;
    vergleichsteile(plan, z, t);
    if (t.anzahl == 3) {
        alleAppend(x, t);
    } else {
        feldAppend(x, t.teil[0]);
    }
}

RSearchPlan suchplan(const std::string& eingabe, const RSuchoptionen& opt) {
    RSearchPlan plan;
    plan.opt = opt;
    // S keeps its blanks; only the words are trimmed. alle is true only for exactly "*".
    plan.S = upperSystem(eingabe);
    plan.alle = plan.S == "*";
    plan.worte = suchworte(plan.S);
    // C, the significant characters of S (at most 255), is what the similar matching compares.
    plan.C = signifikant(plan.S, 255);
    plan.extliste = extliste(opt.nach);
    spalten(plan);
    if (opt.quelle == U'w') {
        filterplanen(plan);
    }
    return plan;
}

int32_t treffer(const RSearchPlan& plan, const RRowCells& zeile, std::string& x) {
    // Source w is judged by the filter even when the term is "*", before the alle shortcut.
    if (plan.opt.quelle == U'w') {
        return filtertreffer(plan, zeile.meta, x);
    }
    if (plan.alle) {
        return 1;
    }
    if (plan.opt.verfahren == U'n') {  // quotes and blanks do not count: the pieces suffice
        RComparisonParts t;
        vergleichsteile(plan, zeile, t);
        return aehnlichTeile(t, plan.C) ? 1 : 0;
    }
    x.clear();
    // The text is wrapped in quotes, so under method g a term that includes them anchors at a
    // field's ends: "\"ROCK\"" matches only a whole field ROCK.
    vergleichstext(plan, zeile, x);
    switch (plan.opt.verfahren) {
        case U'g':
            return contains(x, plan.S) ? 1 : 0;
        case U'o':
            return einwort(plan, x) ? 1 : 0;
        case U'u':
            return jedeswort(plan, x) ? 1 : 0;
        default:
            return 0;
    }
}

bool dateiartpasst(const RSearchPlan& plan, std::string_view pfad, std::string& puffer) {
    if (plan.extliste.empty()) {
        return true;
    }
    // The extension follows the last dot and is trimmed, upper-cased and searched for as ".EXT,":
    // "song.mp3" looks for ".MP3,". A path without a dot is refused unless the list is empty.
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
