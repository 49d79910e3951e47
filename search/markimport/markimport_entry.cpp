// The mark import's list lines, their entries and the keys the entries are looked up with.
#include "platform/encodings.h"
#include "platform/textdecode.h"
#include "platform/textrules.h"
#include "search/markimport/markimport_unit.h"

namespace pk {

namespace {

// The first character of a setting, as UTF-8 (empty when the setting is empty).
std::string ersteszeichen(std::string_view text) {
    // nextCodePoint moves pos past the first code point, so a multibyte character is kept whole.
    size_t pos = 0;
    if (text.empty()) {
        return {};
    }
    nextCodePoint(text, pos);
    return std::string(text.substr(0, pos));
}

// Keeps the text after the first von and before the next bis. A missing von, a von at the very end
// or a missing bis gives an empty entry; e.g. von "=" and bis "|" turn "3=Lied.mp3|x" into
// "Lied.mp3".
std::string ausschnitt(std::string s, const std::string& von, const std::string& bis) {
    if (!von.empty()) {
        const size_t p = s.find(von);
        if (p == std::string::npos || p + von.size() >= s.size()) {
            return {};
        }
        s.erase(0, p + von.size());
    }
    if (!bis.empty()) {
        const size_t p = s.find(bis);
        if (p == std::string::npos) {
            return {};
        }
        s.erase(p);
    }
    return s;
}

// Splits at separators outside text qualifiers; a qualifier becomes a blank and toggles.
std::vector<std::string> felder(std::string_view zeile, const std::string& trenner,
                                const std::string& qualifier) {
    // Without a separator the whole line is one field.
    if (trenner.empty()) {
        return {std::string(zeile)};
    }
    std::vector<std::string> out;
    std::string feld;
    bool innen = false;
    for (size_t i = 0; i < zeile.size();) {
        // The qualifier is tested first, so a separator equal to the qualifier never splits. Each
        // qualifier becomes a blank that spalteanhaengen trims later, e.g. "\"a,b\",c" gives " a,b
        // " and "c".
        if (!qualifier.empty() && zeile.compare(i, qualifier.size(), qualifier) == 0) {
            feld += ' ';
            innen = !innen;
            i += qualifier.size();
        } else if (!innen && zeile.compare(i, trenner.size(), trenner) == 0) {
            out.push_back(std::move(feld));
            feld.clear();
            i += trenner.size();
        } else {
            feld += zeile[i++];
        }
    }
    // The line end closes the last field, also one left open by a qualifier.
    if (!feld.empty() || !zeile.ends_with(trenner)) {
        out.push_back(std::move(feld));
    }
    return out;
}

void spalteanhaengen(std::string& eintrag, const std::vector<std::string>& f, int32_t spalte) {
    // Columns count from 1; 0, or a column beyond the line's fields, adds nothing.
    if (spalte <= 0 || static_cast<size_t>(spalte) > f.size()) {
        return;
    }
    const std::string wert = trim(f[static_cast<size_t>(spalte - 1)]);
    if (!wert.empty()) {
        eintrag += wert + " ";
    }
}

// ASCII letters and digits, German umlauts and ß; nursignifikant turns everything else into a
// blank.
bool signifikant(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::u32string_view(U"ÄÖÜßäöü").find(c) != std::u32string_view::npos;
}

std::string nursignifikant(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        // Whole code points are tested and their UTF-8 bytes copied unchanged.
        const char32_t c = nextCodePoint(text, pos);
        if (signifikant(c)) {
            out.append(text.substr(start, pos - start));
        } else {
            out += ' ';
        }
    }
    return out;
}

}  // namespace

std::string markeintrag(std::string_view zeile, const RMarkimporteinstellungen& e) {
    const std::string getrimmt = trim(zeile);
    if (getrimmt.empty()) {
        return {};
    }
    // Whole-line modes use the trimmed line, while column mode splits the untrimmed line and trims
    // each field.
    if (!e.spalten) {
        return e.ausschnitt ? ausschnitt(getrimmt, e.von, e.bis) : getrimmt;
    }
    // The "TAB" choice stands for the tab character; otherwise only the setting's first character
    // separates.
    const std::string trenner = e.trenner == markmsg::kTab ? "\t" : ersteszeichen(e.trenner);
    const std::vector<std::string> f = felder(zeile, trenner, ersteszeichen(e.qualifier));
    std::string eintrag;
    spalteanhaengen(eintrag, f, e.spalte1);
    spalteanhaengen(eintrag, f, e.spalte2);
    return trim(eintrag);
}

std::string markschluessel(std::string_view eintrag, Markident ident) {
    std::string e = upperSystem(trim(eintrag));
    if (ident == Markident::dateinameohnepfad) {
        // Everything up to the last \, / or : is dropped, e.g. "C:\MUSIK\LIED.MP3" becomes
        // "LIED.MP3".
        const size_t p = e.find_last_of("\\/:");
        if (p != std::string::npos) {
            e.erase(0, p + 1);
        }
    } else if (ident == Markident::titelartist) {
        e = nursignifikant(e);
    }
    return trim(e);
}

std::vector<std::string> marklistenzeilen(std::string_view bytes) {
    // Each line is judged alone, also after a UTF-8 mark: one line in the ANSI code page does
    // not turn the others.
    const std::string text =
        decodeTextBytes(bytes, {.markedUtf8 = RTextRules::MarkedUtf8::asUnmarked,
                                .unmarked = RTextRules::Unmarked::utf8OrCp1252EachLine});
    // bytes now views text, which lives until the function returns.
    bytes = text;
    std::vector<std::string> zeilen;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t ende = bytes.find_first_of("\r\n", start);
        if (ende == std::string_view::npos) {
            ende = bytes.size();
        }
        zeilen.emplace_back(bytes.substr(start, ende - start));
        // CR LF is one line end and a lone CR or LF is one each, so "a\r\n\r\nb" gives "a", "" and
        // "b"; a final line end adds no empty line.
        start = ende + (bytes.compare(ende, 2, "\r\n") == 0 ? 2 : 1);
    }
    return zeilen;
}

}  // namespace pk
