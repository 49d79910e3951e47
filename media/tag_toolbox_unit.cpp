/*
 * Shared helpers of the tag classes. They cover the genre names indexed by the ID3v1 genre byte,
 * the picture type names and their lookups, and the display text of a tag kind and size. They also
 * clean text, clear a file's read-only state, pack and unpack big-endian and synchsafe integers,
 * and format seconds as mm:ss. Apart from the mutable global lastcovertype, the functions keep no
 * state between calls.
 */
#include "media/tag_toolbox_unit.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "platform/textrules.h"

namespace pk {

// Starts at 3, the index of "Cover (front)" in kPictureTypes; any code may change this mutable
// global.
uint8_t lastcovertype = 3;

namespace {

// The position is the genre byte: parseblock() reads genrelist()[byte] and genrebyte() returns the
// index of a match. Entries therefore must not be reordered or removed; index 0 is "Blues" and
// index 17 is "Rock".
constexpr std::array<std::string_view, kGenreCount> kGenres = {"Blues",
                                                               "Classic Rock",
                                                               "Country",
                                                               "Dance",
                                                               "Disco",
                                                               "Funk",
                                                               "Grunge",
                                                               "Hip-Hop",
                                                               "Jazz",
                                                               "Metal",
                                                               "New Age",
                                                               "Oldies",
                                                               "Other",
                                                               "Pop",
                                                               "R&B",
                                                               "Rap",
                                                               "Reggae",
                                                               "Rock",
                                                               "Techno",
                                                               "Industrial",
                                                               "Alternative",
                                                               "Ska",
                                                               "Death Metal",
                                                               "Pranks",
                                                               "Soundtrack",
                                                               "Euro-Techno",
                                                               "Ambient",
                                                               "Trip-Hop",
                                                               "Vocal",
                                                               "Jazz+Funk",
                                                               "Fusion",
                                                               "Trance",
                                                               "Classical",
                                                               "Instrumental",
                                                               "Acid",
                                                               "House",
                                                               "Game",
                                                               "Sound Clip",
                                                               "Gospel",
                                                               "Noise",
                                                               "AlternRock",
                                                               "Bass",
                                                               "Soul",
                                                               "Punk",
                                                               "Space",
                                                               "Meditative",
                                                               "Instrumental Pop",
                                                               "Instrumental Rock",
                                                               "Ethnic",
                                                               "Gothic",
                                                               "Darkwave",
                                                               "Techno-Industrial",
                                                               "Electronic",
                                                               "Pop-Folk",
                                                               "Eurodance",
                                                               "Dream",
                                                               "Southern Rock",
                                                               "Comedy",
                                                               "Cult",
                                                               "Gangsta",
                                                               "Top 40",
                                                               "Christian Rap",
                                                               "Pop/Funk",
                                                               "Jungle",
                                                               "Native American",
                                                               "Cabaret",
                                                               "New Wave",
                                                               "Psychadelic",
                                                               "Rave",
                                                               "Showtunes",
                                                               "Trailer",
                                                               "Lo-Fi",
                                                               "Tribal",
                                                               "Acid Punk",
                                                               "Acid Jazz",
                                                               "Polka",
                                                               "Retro",
                                                               "Musical",
                                                               "Rock & Roll",
                                                               "Hard Rock",
                                                               "Folk",
                                                               "Folk-Rock",
                                                               "National Folk",
                                                               "Swing",
                                                               "Fast Fusion",
                                                               "Bebob",
                                                               "Latin",
                                                               "Revival",
                                                               "Celtic",
                                                               "Bluegrass",
                                                               "Avantgarde",
                                                               "Gothic Rock",
                                                               "Progressive Rock",
                                                               "Psychedelic Rock",
                                                               "Symphonic Rock",
                                                               "Slow Rock",
                                                               "Big Band",
                                                               "Chorus",
                                                               "Easy Listening",
                                                               "Acoustic",
                                                               "Humour",
                                                               "Speech",
                                                               "Chanson",
                                                               "Opera",
                                                               "Chamber Music",
                                                               "Sonata",
                                                               "Symphony",
                                                               "Booty Brass",
                                                               "Primus",
                                                               "Porn Groove",
                                                               "Satire",
                                                               "Slow Jam",
                                                               "Club",
                                                               "Tango",
                                                               "Samba",
                                                               "Folklore",
                                                               "Ballad",
                                                               "Power Ballad",
                                                               "Rhytmic Soul",
                                                               "Freestyle",
                                                               "Duet",
                                                               "Punk Rock",
                                                               "Drum Solo",
                                                               "A capella",
                                                               "Euro-House",
                                                               "Dance Hall",
                                                               "Goa",
                                                               "Drum & Bass",
                                                               "Club-House",
                                                               "Hardcore",
                                                               "Terror",
                                                               "Indie",
                                                               "BritPop",
                                                               "Negerpunk",
                                                               "Polsk Punk",
                                                               "Beat",
                                                               "Christian Gangsta Rap",
                                                               "Heavy Metal",
                                                               "Black Metal",
                                                               "Crossover",
                                                               "Contemporary Christian",
                                                               "Christian Rock",
                                                               "Merengue",
                                                               "Salsa",
                                                               "Thrash Metal",
                                                               "Anime",
                                                               "Jpop",
                                                               "Synthpop"};

// Indexed by the picture type byte 0 to 20 of RCover; picturetypetext() falls back to entry 0 for
// larger bytes.
constexpr std::array<std::string_view, kPictureTypeCount> kPictureTypes = {
    "Other",
    "32x32 pixels file icon",
    "Other file icon",
    "Cover (front)",
    "Cover (back)",
    "Leaflet page",
    "Media (e.g. label side of CD)",
    "Lead artist/lead performer/soloist",
    "Artist/performer",
    "Conductor",
    "Band/Orchestra",
    "Composer",
    "Lyricist/text writer",
    "Recording Location",
    "During recording",
    "During performance",
    "Movie/video screen capture",
    "A bright coloured fish",
    "Illustration",
    "Band/artist logotype",
    "Publisher/Studio logotype"};

// Indexed by the RTagtyp ordinal, so the order follows the enum: tt_id3v1 (1) gives "ID3v1" and
// tt_wav (7) gives "WAV".
constexpr std::array<std::string_view, 8> kKindNames = {"-",    "ID3v1", "ID3v2", "Vorbis",
                                                        "Flac", "WMA",   "MIDI",  "WAV"};

// Picks the unit by thresholds: up to 1024 in bytes, up to 1048576 in kB, above that in MB, with
// two decimals for kB and MB. Examples: 1024 gives " (1024 Bytes)", 1536 gives " (1.50 kB)" and
// 3145728 gives " (3.00 MB)". The leading space lets tagtypetext() append the result directly.
std::string sizetext(int32_t size) {
    // Every result fits: negative sizes take the bytes branch, and the largest int32 prints as "
    // (2048.00 MB)".
    char buf[48];
    if (size <= 1024) {
        std::snprintf(buf, sizeof buf, " (%d Bytes)", size);
    } else if (size <= 1048576) {
        std::snprintf(buf, sizeof buf, " (%1.2f kB)", size / 1024.0);
    } else {
        std::snprintf(buf, sizeof buf, " (%1.2f MB)", size / 1048576.0);
    }
    return buf;
}

std::string twodigits(int64_t value) {
    std::string text = std::to_string(value);
    // Pads a single character with one leading zero: 5 gives "05", while 12 and 125 stay as they
    // are.
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

const std::array<std::string_view, kGenreCount>& genrelist() {
    // Returns the table itself, so genre byte i names genrelist()[i] for every i below
    // kGenreCount.
    return kGenres;
}

const std::array<std::string_view, kPictureTypeCount>& picturetypes() {
    // Entries 0 to 20 in picture-type order, the same table picturetypetext() reads.
    return kPictureTypes;
}

std::string picturetypetext(uint8_t type) {
    // Bytes 21 to 255 give "Other", including the 255 that RCover uses for a cleared entry.
    return std::string(type < kPictureTypeCount ? kPictureTypes[type] : kPictureTypes[0]);
}

std::string tagtypetext(RTagtyp kind, uint8_t version, int32_t size) {
    // Ordinals past the name table, which the uint8_t enum can hold, give "-" just like
    // tt_unsupported.
    if (kind == tt_unsupported || kind >= kKindNames.size())
        return "-";
    std::string text(kKindNames[kind]);
    // Version 0 and sizes of 0 or less are left out. Examples: tt_id3v2, 3, 2048 gives "ID3v2.3
    // (2.00 kB)", and tt_id3v1, 1, 128 gives "ID3v1.1 (128 Bytes)".
    if (version > 0)
        text += "." + std::to_string(version);
    if (size > 0)
        text += sizetext(size);
    return text;
}

std::vector<std::string> sortedgenres() {
    // A sorted copy for display, ordered by std::string byte comparison, so "AlternRock" comes
    // before "Alternative". A name's position here is not its genre byte; map it back with
    // genrebyte().
    std::vector<std::string> names(kGenres.begin(), kGenres.end());
    std::sort(names.begin(), names.end());
    return names;
}

std::string cleantext(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The cast to unsigned char makes bytes from 128 up compare as large values, so UTF-8
        // multibyte sequences are kept whole.
        auto u = static_cast<unsigned char>(c);
        bool lineBreak = u == 10 || u == 13;
        // Drops every byte below 32, including tab, and CR and LF unless keepLineBreaks is set,
        // then trims. Example: "a\tb\r\n" without keepLineBreaks gives "ab".
        if (u >= 32 || (keepLineBreaks && lineBreak))
            out += c;
    }
    return trim(out);
}

void clearreadonly(const std::string& fileName) {
    struct stat st {};
    // Acts only when stat() succeeds and the owner write bit is clear; failures of stat() or
    // chmod() are ignored.
    if (::stat(fileName.c_str(), &st) != 0 || (st.st_mode & S_IWUSR) != 0)
        return;
    ::chmod(fileName.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

int32_t bytes2int31(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    // Big-endian, with the top bit of b0 masked off so the result is never negative. Examples: FF
    // FF FF FF gives 2147483647, and 00 00 01 00 gives 256.
    return static_cast<int32_t>((uint32_t(b0 & 0x7F) << 24) | (uint32_t(b1) << 16) |
                                (uint32_t(b2) << 8) | b3);
}

std::array<uint8_t, 4> int2bytes(uint32_t value) {
    // The big-endian inverse for all 32 bits with no masking: 256 gives {0, 0, 1, 0}.
    return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

uint16_t bytes2word(uint8_t high, uint8_t low) {
    // high is promoted to int before the shift, so no bits are lost; 0x12, 0x34 gives 0x1234
    // (4660).
    return uint16_t((high << 8) | low);
}

int32_t synchsafe2int(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    // Each byte contributes its low seven bits, high byte first. The result spans 28 bits and is
    // at most 268435455; bytes 00 00 02 01 give 2*128+1 = 257.
    return ((b0 & 0x7F) << 21) | ((b1 & 0x7F) << 14) | ((b2 & 0x7F) << 7) | (b3 & 0x7F);
}

std::array<uint8_t, 4> int2synchsafe(uint32_t value) {
    // The inverse of synchsafe2int(): every output byte has bit 7 clear, and bits of value above
    // bit 27 are dropped. Example: 257 gives {0, 0, 2, 1}.
    return {uint8_t((value >> 21) & 0x7F), uint8_t((value >> 14) & 0x7F),
            uint8_t((value >> 7) & 0x7F), uint8_t(value & 0x7F)};
}

std::string sec2mmss(double seconds) {
    // The seconds are rounded with roundHalfEven() to a whole number, then split. Minutes are not
    // capped at 59, so 3725 seconds gives "62:05".
    int64_t whole = roundHalfEven(seconds);
    return twodigits(whole / 60) + ":" + twodigits(whole % 60);
}

}  // namespace pk
