/*
 * Generates a synthetic media index for the search benchmarks. mediaRow derives every field of a
 * row from its number alone, so the same row count always yields the same data. generate writes a
 * database header holding the row count, then one record per row, and a text file of the display
 * names in the same order.
 */
#pragma once
// The generated media index of the search benchmarks: about 5,000 artists, titles of two or
// three words from a small vocabulary with umlauts, albums, genres, years, a few videos.
#include <cstdint>
#include <fstream>
#include <string>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "_ShareIntern/units/db/dbheader.h"
#include "_ShareIntern/units/db/dbrecord.h"

namespace benchindex {

inline const char* const kWords[] = {
    "Liebe",  "Nacht", "Sommer",  "Road", "Blue",  "Himmel", "Tanz",   "Fire",  "Zeit", "Heart",
    "Straße", "Dream", "Mädchen", "Rain", "Dance", "Glück",  "Summer", "Night", "Über", "Stadt"};
inline const char* const kGenres[] = {"Rock", "Pop", "Electronic", "Schlager", "Metal", "Jazz"};

inline std::string word(uint64_t h) {
    return kWords[h % std::size(kWords)];
}

// One index row; about 5,000 artists, titles of two or three words.
inline pk::dbrowdata mediaRow(uint64_t i) {
    // The bit slices of h taken below (>>5, >>9, >>13 and so on) choose the words, so the fields
    // of one row vary largely independently.
    const uint64_t h = i * 2654435761u ^ (i >> 7) * 40503u;
    const std::string artist = "Artist " + std::to_string(h % 4999) + " " + word(h >> 5);
    std::string title = word(h >> 9) + " " + word(h >> 13);
    // One row in three gets a three-word title.
    if (h % 3 == 0)
        title += " " + word(h >> 17);
    const std::string album = word(h >> 21) + " " + word(h >> 25);
    const std::string year = std::to_string(1960 + h % 64);
    // Every tenth row lies in a CD1 subfolder and every twentieth is an .avi; since h % 20 == 0
    // implies h % 10 == 0, every video is also under CD1.
    const std::string path = "/home/anna/Musik/" + artist + "/" + album +
                             (h % 10 == 0 ? "/CD1" : "") + "/" + title +
                             (h % 20 == 0 ? ".avi" : ".mp3");
    // The 17 subfields each get a trailing tab; the album comes first, the genre at index 7 and
    // the year (1960 to 2023) at index 13.
    const std::string sub[17] = {album,
                                 "03:47",
                                 "Version 1",
                                 "Layer 3",
                                 "Joint stereo",
                                 "44100 Hz",
                                 "320 kBit",
                                 kGenres[h % std::size(kGenres)],
                                 std::to_string(h % 6),
                                 h % 11 == 0 ? "Party/Auto" : "",
                                 "12.03.2019 14:22:10",
                                 std::to_string(1 + i % 14),
                                 "",
                                 year,
                                 "",
                                 "",
                                 ""};
    std::string meta;
    for (const std::string& s : sub)
        meta += s + '\t';
    return {artist + " - " + title, path, "", meta};
}

// searchbench.db (the index) and searchbench.txt (its display names, one per line) in `folder`.
inline void generate(const std::string& folder, uint64_t rows) {
    // Both files are truncated, so an earlier run's output is replaced.
    std::ofstream out(folder + "searchbench.db", std::ios::binary | std::ios::trunc);
    std::ofstream names(folder + "searchbench.txt", std::ios::binary | std::ios::trunc);
    std::string header = pk::dbBuildHeader({true, false, false, false}, "#MEDIAINDEX", {});
    // The header is built without rows, then the 10 characters at kDcPos are replaced with the row
    // count from dbNumber10.
    header.replace(pk::dbformat::kDcPos, 10, pk::dbNumber10(static_cast<int64_t>(rows)));
    out << header;
    std::string record;
    for (uint64_t i = 0; i < rows; ++i) {
        const pk::dbrowdata row = mediaRow(i);
        // Record numbers start at 1, and each record is preceded by a '\x02' byte.
        pk::dbBuildRecord(record, static_cast<int64_t>(i + 1), row);
        out << '\x02' << record;
        // Line i of the names file is the display name of record i + 1.
        names << row[0] << '\n';
    }
}

}  // namespace benchindex
