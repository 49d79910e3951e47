#pragma once
// The tag editor's rules on texts: the display name, names taken from the file name, the
// proposal of a new file name, the groups text, the lines of "Tag (weitere)", the export name
// of a picture and the length limits of the fields.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/tag_advanced_unit.h"
#include "media/tag_simple_unit.h"

namespace pk {

// One row of the group list: the name and where it was found ("I", "D", "A", combined).
struct RTagGroup {
    std::string name;
    std::string marker;
    bool operator==(const RTagGroup&) const = default;
};

// Title and artist for names: the rich tag's field when not empty, else the simple tag's.
struct RTitleArtist {
    std::string title;
    std::string artist;
};
RTitleArtist titleartist(const RAdvancedTags& rich, const RSimpleTags& simple);

// "Artist - Title", the one present, or the file name without folder and extension.
std::string displayname(const RAdvancedTags& rich, const RSimpleTags& simple,
                        const std::string& fileName);

// Artist and title from the file name: split at the first "-"; further "-" are dropped.
RTitleArtist fromfilename(const std::string& fileName);

// The proposed new name (without folder): "Artist - Title" made safe plus the old extension,
// or the current name when the tags give nothing.
std::string renameproposal(const RAdvancedTags& rich, const RSimpleTags& simple,
                           const std::string& fileName);
// Whether `name` may become a file name within the folder: not empty, no path separator, no
// control character, not "." or "..".
bool isplainfilename(std::string_view name);

// The names of the non-empty rows, trimmed, joined with "/".
std::string groupstext(const std::vector<RTagGroup>& groups);

// A line of "Tag (weitere)".
std::string moretagline(const RAdvancedRawTag& frame);

// The file extension of a picture by its content (".jpg", ".png", ".bmp", ".gif", ".tiff",
// ".wdp"); empty when the kind is unknown.
std::string pictureextension(std::span<const uint8_t> bytes);

// At most `limit` characters of UTF-8 text (0: no limit).
std::string cutcharacters(std::string_view text, size_t limit);

// The rich tag's text fields as the window edits them, with their length limits.
enum TRichField {
    rf_track,
    rf_title,
    rf_artist,
    rf_album,
    rf_year,
    rf_genre,
    rf_comment,
    rf_composer,
    rf_orgartist,
    rf_copyright,
    rf_url,
    rf_encoder,
    rf_bpm,
    rf_count
};
enum TSimpleField {
    sf_track,
    sf_title,
    sf_artist,
    sf_album,
    sf_year,
    sf_genre,
    sf_comment,
    sf_count
};

std::string& richfield(RAdvancedTags& tags, TRichField field);
const std::string& richfield(const RAdvancedTags& tags, TRichField field);
std::string& simplefield(RSimpleTags& tags, TSimpleField field);
const std::string& simplefield(const RSimpleTags& tags, TSimpleField field);
size_t richlimit(TRichField field);
size_t simplelimit(TSimpleField field);

}  // namespace pk
