/*
 * Text rules of the tag editor, all pure functions on tag values and file names. titleartist picks
 * each name from the rich tag first and the simple tag second; displayname and renameproposal both
 * build on that choice. The two field tables map each TRichField or TSimpleField value to a member
 * pointer and a length limit. The accessors index these tables by enum value, and cutcharacters
 * treats a limit of 0 as no limit.
 */
#include "tageditor/tageditor_text.h"

#include <array>

#include "media/tag_adapter_unit.h"
#include "media/tag_toolbox_unit.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// Both values are trimmed, so a preferred value of only spaces counts as empty and the other value
// is used.
std::string firstfilled(const std::string& preferred, const std::string& other) {
    std::string value = trim(preferred);
    return value.empty() ? trim(other) : value;
}

// With both names the result is "Artist - Title". With one name it is that name alone, and with
// none it is empty.
std::string joinname(const RTitleArtist& names) {
    if (!names.artist.empty() && !names.title.empty())
        return names.artist + " - " + names.title;
    return names.artist.empty() ? names.title : names.artist;
}

// Compares byte by byte from the start. Input shorter than the signature never matches.
bool startswith(std::span<const uint8_t> bytes, std::string_view magic) {
    if (bytes.size() < magic.size())
        return false;
    for (size_t i = 0; i < magic.size(); ++i) {
        if (bytes[i] != static_cast<uint8_t>(magic[i]))
            return false;
    }
    return true;
}

// One rich field: which std::string member of RAdvancedTags it is and its limit, where 0 means no
// limit.
struct RFieldRow {
    std::string RAdvancedTags::*member;
    size_t limit;
};

// clang-format off
constexpr std::array<RFieldRow, rf_count> kRichFields{{
    {&RAdvancedTags::Track, 2}, {&RAdvancedTags::Title, 250}, {&RAdvancedTags::Artist, 250},
    {&RAdvancedTags::Album, 250}, {&RAdvancedTags::Year, 4}, {&RAdvancedTags::genre, 25},
    {&RAdvancedTags::comment, 0}, {&RAdvancedTags::composer, 250},
    {&RAdvancedTags::orgartist, 250}, {&RAdvancedTags::copyright, 250},
    {&RAdvancedTags::url, 250}, {&RAdvancedTags::encoder, 250}, {&RAdvancedTags::bpm, 0},
}};

struct RSimpleRow {
    std::string RSimpleTags::*member;
    size_t limit;
};

// The rows must stay in TSimpleField order, as the rich rows must stay in TRichField order,
// because the accessors below index both tables by enum value.
constexpr std::array<RSimpleRow, sf_count> kSimpleFields{{
    {&RSimpleTags::Track, 2}, {&RSimpleTags::Title, 30}, {&RSimpleTags::Artist, 30},
    {&RSimpleTags::Album, 30}, {&RSimpleTags::Year, 4}, {&RSimpleTags::genre, 0},
    {&RSimpleTags::comment, 30},
}};
// clang-format on

}  // namespace

RTitleArtist titleartist(const RAdvancedTags& rich, const RSimpleTags& simple) {
    return {firstfilled(rich.Title, simple.Title), firstfilled(rich.Artist, simple.Artist)};
}

std::string displayname(const RAdvancedTags& rich, const RSimpleTags& simple,
                        const std::string& fileName) {
    std::string name = joinname(titleartist(rich, simple));
    // With neither name in either tag, the file's title takes their place.
    return name.empty() ? filetitle(fileName) : name;
}

RTitleArtist fromfilename(const std::string& fileName) {
    const std::string name = filetitle(fileName);
    // Only the first dash splits. "Band - Song-Two" gives artist "Band" and title "SongTwo",
    // because later dashes are removed without a space.
    const size_t dash = name.find('-');
    // Without any dash, the whole name becomes the title and the artist is empty.
    if (dash == std::string::npos)
        return {name, ""};
    std::string rest;
    for (char c : name.substr(dash + 1)) {
        if (c != '-')
            rest += c;
    }
    return {trim(rest), trim(name.substr(0, dash))};
}

std::string renameproposal(const RAdvancedTags& rich, const RSimpleTags& simple,
                           const std::string& fileName) {
    const RTitleArtist names = titleartist(rich, simple);
    const std::string title = safefilename(cleantext(names.title, false), ' ');
    const std::string artist = safefilename(cleantext(names.artist, false), ' ');
    // With no artist the title stands alone. An artist with an empty title still yields "Artist -
    // ".
    std::string proposal = artist.empty() ? title : artist + " - " + title;
    const std::string current = filenameof(fileName);
    // A proposal of blanks would be no usable name, so the current name is returned unchanged.
    if (trim(proposal).empty())
        return current;
    // The extension is taken from the last dot, dot included: "a.b.mp3" keeps ".mp3". A name
    // without a dot gets no extension.
    const size_t dot = current.rfind('.');
    return dot == std::string::npos ? proposal : proposal + current.substr(dot);
}

bool isplainfilename(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        // Rejects the separator "/", the control characters below 32 and DEL (127).
        if (c == '/' || static_cast<unsigned char>(c) < 32 || c == 127)
            return false;
    }
    return true;
}

// Blank names are skipped and "/" goes only between kept names, so " Rock ", "" and "Pop" give
// "Rock/Pop".
std::string groupstext(const std::vector<RTagGroup>& groups) {
    std::string text;
    for (const RTagGroup& group : groups) {
        const std::string name = trim(group.name);
        if (name.empty())
            continue;
        if (!text.empty())
            text += '/';
        text += name;
    }
    return text;
}

std::string moretagline(const RAdvancedRawTag& frame) {
    std::string line = frame.framename + " ";
    // Compressed or encrypted frames show a fixed text instead of their value.
    if (frame.frameiscompressedorencryped)
        return line + "compressed/encrypted";
    for (char c : frame.framewertString) {
        const auto code = static_cast<unsigned char>(c);
        // Keeps printable ASCII only, so every byte of a multi-byte UTF-8 character is dropped.
        if (code >= 32 && code <= 126)
            line += c;
    }
    return line;
}

// Signatures are tried in this order and the first match wins.
std::string pictureextension(std::span<const uint8_t> bytes) {
    if (startswith(bytes, "\xFF\xD8"))
        return ".jpg";
    if (startswith(bytes, "\x89PNG"))
        return ".png";
    if (startswith(bytes, "BM"))
        return ".bmp";
    if (startswith(bytes, "GIF8"))
        return ".gif";
    if (startswith(bytes, "II*") || startswith(bytes, "MM\0*"))
        return ".tiff";
    if (startswith(bytes, "II\xBC"))
        return ".wdp";
    return {};
}

std::string cutcharacters(std::string_view text, size_t limit) {
    if (limit == 0)
        return std::string(text);
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Counts only bytes that start a UTF-8 character. For "äbc" with limit 2, the fourth byte
        // starts the third character, so the cut after three bytes returns "äb".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == limit)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

// field must be below rf_count; the value indexes kRichFields directly.
std::string& richfield(RAdvancedTags& tags, TRichField field) {
    return tags.*kRichFields[field].member;
}
const std::string& richfield(const RAdvancedTags& tags, TRichField field) {
    return tags.*kRichFields[field].member;
}
std::string& simplefield(RSimpleTags& tags, TSimpleField field) {
    return tags.*kSimpleFields[field].member;
}
const std::string& simplefield(const RSimpleTags& tags, TSimpleField field) {
    return tags.*kSimpleFields[field].member;
}
// 0 means the field has no limit for cutcharacters.
size_t richlimit(TRichField field) {
    return kRichFields[field].limit;
}
size_t simplelimit(TSimpleField field) {
    return kSimpleFields[field].limit;
}

}  // namespace pk
