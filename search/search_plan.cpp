// The term of a search prepared once, and the match of one row on its stored UTF-8 bytes.
#include "search/search_plan.h"

#include <string.h>

#include <array>
#include <cstring>

#include "media/filetype_unit.h"
#include "platform/textrules.h"

namespace pk {

namespace {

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
bool jedeswort(const RSuchplan& plan, std::string& x) {
    for (const std::string& wort : plan.worte) {
        const size_t at = x.find(wort);
        if (at == std::string::npos) {
            return false;
        }
        std::string blot;
        for (size_t i = utf16Length(wort); i > 0; --i) {
            blot += "\xC2\xBF";
        }
        x.replace(at, wort.size(), blot);
    }
    return true;
}

namespace {

bool einwort(const RSuchplan& plan, std::string_view x) {
    for (const std::string& wort : plan.worte) {
        if (contains(x, wort)) {
            return true;
        }
    }
    return false;
}

void albumkeyAppend(std::string& x, const RZeile& z, char32_t modus) {
    if (modus == U't') {
        appendUpper(x, subfieldView(z.meta, msf_album));
    } else if (modus == U'v' || modus == U'a' || modus == U'l') {
        appendUpper(x, albumkey(subfieldView(z.meta, msf_album), z.pfad, modus));
    }
}

}  // namespace

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHigh = kOnes * 0x80;

// Eight ASCII bytes at once: a-z lose their 0x20 bit.
uint64_t upperAscii8(uint64_t w) {
    const uint64_t geA = w + kOnes * (0x80 - 'a');
    const uint64_t gtZ = w + kOnes * (0x80 - 'z' - 1);
    return w - (((geA & ~gtZ) & kHigh) >> 2);
}

}  // namespace

// The system's upper-casing (a-z, ä, ö, ü) appended on UTF-8 bytes, eight ASCII bytes a step.
void appendUpper(std::string& out, std::string_view text) {
    static constexpr std::array<char, 256> kUpper = [] {
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        return t;
    }();
    const size_t base = out.size();
    out.resize(base + text.size());
    char* o = out.data() + base;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        uint64_t w = 0;
        if (i + 8 <= n && (std::memcpy(&w, in + i, 8), (w & kHigh) == 0)) {
            w = upperAscii8(w);
            std::memcpy(o + i, &w, 8);
            i += 8;
            continue;
        }
        o[i] = kUpper[in[i]];
        if (in[i] == 0xC3 && i + 1 < n &&
            (in[i + 1] == 0xA4 || in[i + 1] == 0xB6 || in[i + 1] == 0xBC)) {
            o[i + 1] = static_cast<char>(in[i + 1] - 0x20);  // ä ö ü
            ++i;
        }
        ++i;
    }
}

// The n-th TAB-separated part, trimmed, as getsubfield reads it.
std::string_view subfieldView(std::string_view meta, int64_t n) {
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

// " " + Q + upper-cased comparison text + Q + " ".
void vergleichstext(const RSuchplan& plan, const RZeile& z, std::string& x) {
    x += " \"";
    switch (plan.opt.quelle) {
        case U't':
            appendUpper(x, z.name);
            break;
        case U'g':
            appendUpper(x, subfieldView(z.meta, msf_genre));
            break;
        case U'a':
            albumkeyAppend(x, z, plan.opt.album);
            break;
        case U'l':
            x += '"';
            appendUpper(x, z.name);
            x += "\" \"";
            albumkeyAppend(x, z, plan.opt.album);
            x += "\" \"";
            appendUpper(x, subfieldView(z.meta, msf_genre));
            x += '"';
            break;
        default:
            break;
    }
    x += "\" ";
}

RSuchplan suchplan(const std::string& eingabe, const RSuchoptionen& opt) {
    RSuchplan plan;
    plan.opt = opt;
    plan.S = upperSystem(eingabe);
    plan.alle = plan.S == "*";
    plan.worte = suchworte(plan.S);
    plan.C = signifikant(plan.S, 255);
    plan.extliste = extliste(opt.nach);
    spalten(plan);
    if (opt.quelle == U'w') {
        filterplanen(plan);
    }
    return plan;
}

int32_t treffer(const RSuchplan& plan, const RZeile& zeile, std::string& x) {
    if (plan.opt.quelle == U'w') {
        return filtertreffer(plan, zeile.meta, x);
    }
    if (plan.alle) {
        return 1;
    }
    x.clear();
    vergleichstext(plan, zeile, x);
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

bool dateiartpasst(const RSuchplan& plan, std::string_view pfad, std::string& puffer) {
    if (plan.extliste.empty()) {
        return true;
    }
    const size_t dot = pfad.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    puffer.assign(".");
    appendUpper(puffer, trimView(pfad.substr(dot + 1)));
    puffer += ',';
    return plan.extliste.find(puffer) != std::string::npos;
}

}  // namespace pk
