// The media index record: column 3 texts, display names and group names.
#include "indexing/mediaindex_unit.h"

#include <algorithm>
#include <cstdio>

#include "indexing/indexing_messages.h"
#include "platform/textrules.h"

namespace pk {

Rindexeinstellungen mediaIndexSettings() {
    return {true, false, false, false};
}

// The result of db_createfile is passed through unchanged, with kMiColCount columns and the media
// index content-type marker.
bool createMediaIndexFile(TDbDynGrid& grid, const std::string& file) {
    return grid.db_createfile(file, kMiColCount, mediaIndexSettings(),
                              std::string(kMediaIndexContentType), nullptr);
}

// Every value, including the last, is followed by the separator, so 17 empty values give 17
// separators.
std::string joinMediaSubfields(const RMediaSubfields& values) {
    std::string meta;
    for (const std::string& value : values) {
        meta += value;
        meta += TDbDynGrid::getsubtrenner();
    }
    return meta;
}

// Reads at most 17 values. When the text runs out, the remaining values stay empty, and text after
// the 17th value is ignored. Example: "Best\t03:10\t" gives album "Best", duration "03:10" and the
// rest empty.
RMediaSubfields splitMediaSubfields(const std::string& meta) {
    RMediaSubfields values;
    size_t start = 0;
    for (std::string& value : values) {
        if (start >= meta.size()) {
            break;
        }
        size_t tab = meta.find(TDbDynGrid::getsubtrenner(), start);
        tab = tab == std::string::npos ? meta.size() : tab;
        value = trim(std::string_view(meta).substr(start, tab - start));
        start = tab + 1;
    }
    return values;
}

std::string mediaSubfield(const std::string& meta, mediasubfield which) {
    return TDbDynGrid::getsubfield(meta, which);
}

// An empty text first gets 17 empty subfields, so setsubfield has a slot to write.
void setMediaSubfield(std::string& meta, mediasubfield which, const std::string& value) {
    if (meta.empty()) {
        meta = joinMediaSubfields(RMediaSubfields{});
    }
    TDbDynGrid::setsubfield(meta, which, value);
}

// Reads column kMiColMeta of row r.
std::string mediaSubfieldOfRow(TDbDynGrid& grid, int64_t r, mediasubfield which) {
    return mediaSubfield(grid.getcell(kMiColMeta, r), which);
}

// A negative value is clamped to 0 ("00:00"). 75 gives "01:15".
std::string formatDuration(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// Built once, on first call. The rules vector is 0-based, so subfield n sits at n-1. Every entry
// is mergesubfields_use2 except subfields 15 and 16.
const mergesubfieldsrules& mediaMergeRules() {
    static const mergesubfieldsrules rules = [] {
        mergesubfieldsrules r(kMediaSubfieldCount, mergesubfields_use2);
        r[msf_lastplayed - 1] = mergesubfields_pref1;
        r[msf_playcount - 1] = mergesubfields_pref1;
        return r;
    }();
    return rules;
}

bool mergeMediaSubfields(const std::string& oldMeta, const std::string& newMeta,
                         std::string& merged) {
    return TDbDynGrid::mergesubfields(oldMeta, newMeta, mediaMergeRules(), merged);
}

namespace {

// Both the name and the word are upper-cased and matched as a substring. Empty words are skipped
// because they would match every name.
bool containsPlaceholder(const std::string& name, const std::vector<std::string>& words) {
    const std::string upperName = upperSystem(name);
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return !word.empty() && upperName.find(upperSystem(word)) != std::string::npos;
    });
}

}  // namespace

// Both parts are joined with kArtistTitleJoin; otherwise the present one is used. Trimming comes
// after the join, so blank-only tags fall back to the file name. Example: artist "" and title
// "Intro" give "Intro".
std::string mediaDisplayName(const std::string& fileNameNoExt, const std::string& artist,
                             const std::string& title,
                             const std::vector<std::string>& placeholderWords) {
    std::string name;
    if (!artist.empty() && !title.empty()) {
        name = artist + std::string(imsg::kArtistTitleJoin) + title;
    } else {
        name = title.empty() ? artist : title;
    }
    name = trim(name);
    if (name.empty() || containsPlaceholder(name, placeholderWords)) {
        return fileNameNoExt;
    }
    return name;
}

// No trimming or fallback: an empty artist still produces the join text.
std::string cueTrackDisplayName(const std::string& artist, const std::string& title,
                                const std::string& index) {
    return artist + std::string(imsg::kArtistTitleJoin) + title + " " + "[CUE" + " " + index + "]";
}

std::string cueSheetDisplayName(const std::string& fileNameNoExt) {
    return fileNameNoExt + " " + "[CUE" + "]";
}

// The loop runs while start <= size, so the part after the last "/" is read. "Rock / /Jazz" gives
// {"Rock","Jazz"}. Empty input runs once and gives nothing.
std::vector<std::string> splitGroups(const std::string& groups) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= groups.size()) {
        size_t slash = groups.find('/', start);
        slash = slash == std::string::npos ? groups.size() : slash;
        std::string part = trim(std::string_view(groups).substr(start, slash - start));
        if (!part.empty()) {
            names.push_back(std::move(part));
        }
        start = slash + 1;
    }
    return names;
}

// stable_sort keeps row order among case variants, so unique keeps the first spelling met in the
// rows.
std::vector<std::string> knownGroups(TDbDynGrid& grid) {
    std::vector<std::string> all;
    const int64_t n = grid.rowcount();
    for (int64_t r = 0; r < n; ++r) {
        if (!grid.db_checkrow(r)) {
            continue;
        }
        for (std::string& g : splitGroups(mediaSubfieldOfRow(grid, r, msf_groups))) {
            all.push_back(std::move(g));
        }
    }
    auto less = [](const std::string& a, const std::string& b) {
        return upperSystem(a) < upperSystem(b);
    };
    auto same = [](const std::string& a, const std::string& b) { return equalsSystemCi(a, b); };
    std::stable_sort(all.begin(), all.end(), less);
    all.erase(std::unique(all.begin(), all.end(), same), all.end());
    return all;
}

}  // namespace pk
