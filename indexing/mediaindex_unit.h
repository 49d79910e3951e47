#pragma once
// The media index record: the shape of an index table, the meaning of its columns and of the
// 17 metadata subfields of column 3, and the small rules every reader and writer shares.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"

namespace pk {

// Columns of an index row.
inline constexpr int64_t kMiColName = 0;      // display name
inline constexpr int64_t kMiColPath = 1;      // full path: the file's identity in the index
inline constexpr int64_t kMiColReserved = 2;  // written empty, carried unchanged
inline constexpr int64_t kMiColMeta = 3;      // 17 subfields, each followed by TAB
inline constexpr int64_t kMiColCount = 4;

inline constexpr std::string_view kMediaIndexContentType = "#MEDIAINDEX";
// Debug name of the program's one media index table.
inline constexpr std::string_view kMediaIndexDebugName = "Backupgrid";

// Subfields of column 3, numbered from 1 as getsubfield/setsubfield count them.
enum mediasubfield : int64_t {
    msf_album = 1,
    msf_duration = 2,
    msf_mpegversion = 3,
    msf_mpeglayer = 4,
    msf_channels = 5,
    msf_samplerate = 6,
    msf_bitrate = 7,
    msf_genre = 8,
    msf_rating = 9,
    msf_groups = 10,
    msf_filedate = 11,
    msf_track = 12,
    msf_bpm = 13,
    msf_year = 14,
    msf_lastplayed = 15,
    msf_playcount = 16,
    msf_syncpos = 17,
};
inline constexpr int kMediaSubfieldCount = 17;

// The 17 subfield values in order (index 0 = subfield 1).
using RMediaSubfields = std::array<std::string, kMediaSubfieldCount>;

// Column 0 kept in memory, columns 1 to 3 read from the file on demand ("1000").
Rindexeinstellungen mediaIndexSettings();
// Creates an empty index file with the media index header values.
bool createMediaIndexFile(TDbDynGrid& grid, const std::string& file);

// Column 3 text: every value followed by TAB.
std::string joinMediaSubfields(const RMediaSubfields& values);
RMediaSubfields splitMediaSubfields(const std::string& meta);
// One subfield of a column-3 text (trimmed; empty when absent).
std::string mediaSubfield(const std::string& meta, mediasubfield which);
// Sets one subfield; an empty column 3 (CUE rows) first becomes 17 empty subfields.
void setMediaSubfield(std::string& meta, mediasubfield which, const std::string& value);

// Reads a subfield of row `r` of an index table (reads column 3 back from the file when needed).
std::string mediaSubfieldOfRow(TDbDynGrid& grid, int64_t r, mediasubfield which);

// "mm:ss" from whole seconds; minutes are not limited to two digits (7503 -> "125:03").
std::string formatDuration(int64_t seconds);

// Merge rules for a re-read file: new values win except last played and play count.
const mergesubfieldsrules& mediaMergeRules();
// Merges the old column 3 with the new one by mediaMergeRules(); false when both are empty.
bool mergeMediaSubfields(const std::string& oldMeta, const std::string& newMeta,
                         std::string& merged);

// Display name of a row: artist + " - " + title (or the one present), trimmed; the file name
// stays when that is empty or contains one of the placeholder words (compared upper-cased
// by the system's rule; empty words are ignored).
std::string mediaDisplayName(const std::string& fileNameNoExt, const std::string& artist,
                             const std::string& title,
                             const std::vector<std::string>& placeholderWords);

// CUE rows: "artist - title [CUE index]" for a track, "name [CUE]" for the sheet itself.
std::string cueTrackDisplayName(const std::string& artist, const std::string& title,
                                const std::string& index);
std::string cueSheetDisplayName(const std::string& fileNameNoExt);

// Group names of one subfield-10 value: split at "/", trimmed, empty parts dropped.
std::vector<std::string> splitGroups(const std::string& groups);
// Known group names of a loaded index: every name once, sorted.
std::vector<std::string> knownGroups(TDbDynGrid& grid);

}  // namespace pk
