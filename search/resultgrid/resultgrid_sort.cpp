// Sorting and shuffling the result grid.
#include "search/resultgrid/resultgrid_sort.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <random>
#include <utility>

#include "indexing/mediaindex_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "search/resultgrid/resultgrid_sort_messages.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

// Pads with '0' on the left to a width counted in UTF-16 units, so that numbers of different
// length compare correctly as text: a duration "3:25" with width 9 becomes "000003:25", and a
// longer text is returned unchanged.
std::string padleft(std::string text, size_t width) {
    const size_t length = utf16Length(text);
    return length >= width ? text : std::string(width - length, '0') + text;
}

// Keeps only ASCII digits, so a unit after the number drops out: "44100 Hz" becomes "44100" before
// padding.
std::string digitsonly(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

bool isdigit(char c) {
    return c >= '0' && c <= '9';
}

// "dd.mm.yyyy": digits with dots at places 2 and 5.
bool isgermandate(std::string_view text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return false;
    }
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isdigit(text[i])) {
            return false;
        }
    }
    return true;
}

std::string subfield(std::string_view meta, mediasubfield which) {
    return mediaSubfield(std::string(meta), which);
}

std::string extensionkey(std::string_view pfad) {
    // The key runs from the last dot to the end, dot included, and is trimmed; a path without any
    // dot gives an empty key.
    const size_t dot = pfad.rfind('.');
    return dot == std::string_view::npos ? std::string() : trim(pfad.substr(dot));
}

// needspath and needsmeta decide which lesedaten reads sortresultgrid makes for each row, so each
// kind reads only what its key uses.
bool needspath(int art) {
    return art == rs_verzeichnis || art == rs_dateityp;
}

bool needsmeta(int art) {
    return art != rs_name && !needspath(art);
}

}  // namespace

PcbRandom clockRandom() {
    // The engine sits in a shared_ptr, so every copy of the returned function draws from the same
    // state; the clock count seeds it truncated to 32 bits.
    auto engine = std::make_shared<std::mt19937>(
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return
        [engine](uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(*engine); };
}

std::string datumskey(std::string_view datum) {
    const std::string_view trimmed = trimView(datum);
    // Only the text before the first blank counts, so a time after the date is dropped; a matching
    // dd.mm.yyyy date is then reordered to yyyy-mm-dd, whose text order is calendar order.
    const std::string text = trim(trimmed.substr(0, trimmed.find(' ')));
    if (!isgermandate(text)) {
        return text;
    }
    return text.substr(6, 4) + "-" + text.substr(3, 2) + "-" + text.substr(0, 2);
}

std::string sortkey(int art, std::string_view spalte0, std::string_view pfad,
                    std::string_view meta) {
    std::string key;
    switch (art) {
        case rs_name:
            key = trim(spalte0);
            break;
        case rs_album:
            key = subfield(meta, msf_album);
            break;
        case rs_laenge:
            // Numeric kinds are zero-padded so that text order matches numeric order up to the
            // padded width; the other kinds compare as plain text.
            key = padleft(subfield(meta, msf_duration), 9);
            break;
        case rs_samplerate:
            key = padleft(digitsonly(subfield(meta, msf_samplerate)), 9);
            break;
        case rs_bitrate:
            key = padleft(digitsonly(subfield(meta, msf_bitrate)), 9);
            break;
        case rs_verzeichnis:
            key = extractFilePath(pfad);
            break;
        case rs_wertung:
            key = subfield(meta, msf_rating);
            break;
        case rs_gruppe:
            key = subfield(meta, msf_groups);
            break;
        case rs_datum:
            key = datumskey(subfield(meta, msf_filedate));
            break;
        case rs_track:
            key = padleft(subfield(meta, msf_track), 2);
            break;
        case rs_genre:
            key = subfield(meta, msf_genre);
            break;
        case rs_dateityp:
            key = extensionkey(pfad);
            break;
        case rs_bpm:
            key = padleft(subfield(meta, msf_bpm), 2);
            break;
        case rs_jahr:
            key = subfield(meta, msf_year);
            break;
        case rs_zlgespielt:
            key = subfield(meta, msf_lastplayed);
            break;
        case rs_abspielzaehler:
            key = subfield(meta, msf_playcount);
            break;
        default:
            break;
    }
    // Upper-casing makes the order ignore letter case as far as the system rule reaches.
    return upperSystem(key);
}

// std::string compares as unsigned bytes, and the byte order of UTF-8 is the order of the
// characters' codes.
std::vector<int32_t> sortorder(const std::vector<std::string>& keys, bool aufsteigend) {
    std::vector<int32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // The descending comparator swaps its operands instead of reversing the result, so equal keys
    // keep their old order in both directions: keys B, A, B give 1, 0, 2 ascending and 0, 2, 1
    // descending.
    if (aufsteigend) {
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int32_t a, int32_t b) { return keys[a] < keys[b]; });
    } else {
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int32_t a, int32_t b) { return keys[b] < keys[a]; });
    }
    return order;
}

std::vector<int32_t> mischorder(int32_t count, bool mitLetzter, const PcbRandom& random) {
    std::vector<int32_t> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    // Without mitLetzter the last index is left out of the range, so the trailing blank row stays
    // last: count 4 gives range 3, which shuffles rows 0 to 2. A count of 0 or less yields an
    // empty order and no draws.
    const int32_t range = mitLetzter ? count : count - 1;
    for (int32_t i = 0; i < range; ++i) {
        const uint32_t j = random(static_cast<uint32_t>(range));
        // The min clamps any draw at or above range to the last index in the range.
        std::swap(order[static_cast<size_t>(i)], order[std::min<size_t>(j, range - 1)]);
    }
    return order;
}

void applyorder(TResultGrid& grid, const std::vector<int32_t>& order) {
    TdynGrid& g = grid.grid();
    for (int32_t c = 0; c < g.colcount(); ++c) {
        // Each column is copied out before any write, because rows are read from positions that
        // setcells overwrites; the views in moved point into old, which lives until setcells
        // returns.
        std::vector<std::string> old(order.size());
        for (size_t r = 0; r < order.size(); ++r) {
            old[r] = g.getcell(c, static_cast<int32_t>(r));
        }
        std::vector<std::string_view> moved(order.size());
        for (size_t r = 0; r < order.size(); ++r) {
            moved[r] = old[static_cast<size_t>(order[r])];
        }
        g.setcells(c, 0, moved);
    }
}

void sortresultgrid(TResultGrid& grid, int art, bool aufsteigend, const PcbRandom& random) {
    const int32_t count = grid.rowcount();
    if (art == rs_mischen) {
        // mitLetzter is true when the last row holds a hit rather than the trailing blank row.
        applyorder(grid, mischorder(count, !grid.isblank(count - 1), random));
        return;
    }
    std::vector<std::string> keys(static_cast<size_t>(count));
    for (int32_t r = 0; r < count; ++r) {
        const std::string pfad = needspath(art) ? grid.lesedaten(ld_pfad, r) : std::string();
        const std::string meta = needsmeta(art) ? grid.lesedaten(ld_meta, r) : std::string();
        keys[static_cast<size_t>(r)] = sortkey(art, grid.grid().getcell(kRgColText, r), pfad, meta);
    }
    applyorder(grid, sortorder(keys, aufsteigend));
}

bool sortcommand(TResultGrid& grid, int art, bool aufsteigend, const RSortCommandEnv& env) {
    if (grid.rowcount() < 2) {
        dialogs().warning(rgsortmsg::kZuWenig);
        return false;
    }
    if (!env.alleEingelesen) {
        dialogs().warning(rgmsg::kNichtEingelesen);
        return false;
    }
    grid.grid().sethighlightrow(-1);
    trace(std::string(rgsortmsg::kTraceSortieren) + std::string(kMsgBreak) + env.trefferText +
          std::string(rgsortmsg::kTraceNach) + std::to_string(art));
    if (env.warteStart) {
        env.warteStart();
    }
    // The work captures the grid by reference, so the grid must outlive the call made through
    // env.run; the random source is chosen once here and falls back to clockRandom.
    auto work = [&grid, art, aufsteigend, random = env.random ? env.random : clockRandom()] {
        sortresultgrid(grid, art, aufsteigend, random);
    };
    // done accepts an empty warteEnde, so run can call it without a check.
    auto done = [ende = env.warteEnde] {
        if (ende) {
            ende();
        }
    };
    if (env.run) {
        env.run(work, done);
    } else {
        work();
        done();
    }
    return true;
}

}  // namespace pk
