// Item texts of the information selection.
#include "indexing/infobuilder_items.h"

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "indexing/mediaindex_unit.h"
#include "media/tag_adapter_unit.h"
#include "platform/paths.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// Reads the subfield by its 1-based number from the column-3 text.
std::string sub(const RInfoQuelle& q, mediasubfield f) {
    return TDbDynGrid::getsubfield(q.zinf, f);
}

// Keeps the first word of the trimmed value, e.g. "192 kbit/s" gives "192". Without a blank, find
// returns npos and the whole value is kept.
std::string uptoBlank(const std::string& value) {
    const std::string t = trim(value);
    return t.substr(0, t.find(' '));
}

// dbParseInt's result is used only when it reports success; otherwise the fallback is returned.
int64_t intOr(const std::string& text, int64_t fallback) {
    int64_t value = 0;
    return dbParseInt(text, value) ? value : fallback;
}

// A one-character track is zero-padded ("7" gives "07"). "-" and longer values stay as they are.
std::string track(const std::string& value) {
    return utf16Length(value) == 1 && value != "-" ? "0" + value : value;
}

// A lone "/" counts as no group.
std::string gruppe(const std::string& value) {
    return value.empty() || value == "/" ? "- -" : value;
}

// Only a positive parsed rating gets a "+" ("3" gives "+3"). Zero, negative and unparsable values
// give "- -".
std::string wertungNummer(const std::string& value) {
    const int64_t n = intOr(value, 0);
    return n > 0 ? "+" + value : "- -";
}

// Empty or "0" gives "unbew.", and 3 gives "* * * ". An unparsable value becomes -1, and it, any
// negative number or anything above 5 gives empty text, because the n <= 5 bound stops the loop.
std::string wertungSterne(const std::string& value) {
    const int64_t n = value.empty() ? 0 : intOr(value, -1);
    if (n == 0) {
        return "unbew.";
    }
    std::string stars;
    for (int64_t i = 0; n <= 5 && i < n; ++i) {
        stars += "* ";
    }
    return stars;
}

// A comma becomes a dot and the integer part is padded to three digits: "95,5" gives "095.5 BPM"
// and "120" gives "120 BPM". Empty input stays empty, without the suffix.
std::string bpm(std::string value) {
    if (value.empty()) {
        return value;
    }
    for (char& c : value) {
        c = c == ',' ? '.' : c;
    }
    const size_t dot = value.find('.');
    const size_t intLength = dot == std::string::npos ? value.size() : dot;
    if (intLength < 3) {
        value.insert(0, 3 - intLength, '0');
    }
    return value + " BPM";
}

// "12" gives "12x".
std::string playcount(const std::string& value) {
    return value.empty() ? "- -" : value + "x";
}

// Drops the extension's first character, its dot, then upper-cases it: "a.mp3" gives "MP3". A file
// without an extension gives empty text.
std::string fileext(const std::string& filename) {
    const std::string ext = extractFileExt(filename);
    return upperSystem(ext.empty() ? ext : ext.substr(1));
}

// Tags '2' to 'M' are read from column 3. Any other tag gives empty text.
std::string subItem(char tag, const RInfoQuelle& q) {
    switch (tag) {
        case '2':
            return sub(q, msf_duration);
        case '3':
            return sub(q, msf_channels);
        case '4':
            return sub(q, msf_mpegversion);
        case '5':
            return sub(q, msf_samplerate);
        case '6':
            return sub(q, msf_mpeglayer);
        case '7':
            return uptoBlank(sub(q, msf_bitrate));
        case '8':
            return uptoBlank(sub(q, msf_filedate));
        case 'C':
            return track(sub(q, msf_track));
        case 'D':
            return sub(q, msf_album);
        case 'E':
            return sub(q, msf_genre);
        case 'F':
            return gruppe(sub(q, msf_groups));
        case 'G':
            return wertungNummer(sub(q, msf_rating));
        case 'H':
            return wertungSterne(sub(q, msf_rating));
        case 'I':
            return bpm(sub(q, msf_bpm));
        case 'J':
            return sub(q, msf_year);
        case 'K':
            return sub(q, msf_lastplayed);
        case 'L':
            return playcount(sub(q, msf_playcount));
        case 'M':
            return sub(q, msf_syncpos);
        default:
            return {};
    }
}

}  // namespace

// Tags '0', '1', '9', 'A' and 'B' come from the path or index name rather than column 3. Every
// other tag goes to subItem.
std::string infoitemtext(char tag, const RInfoQuelle& q) {
    switch (tag) {
        case '0':
            return albumfolder(q.filename);
        case '1':
            return fileext(q.filename);
        case '9':
            return q.index;
        case 'A':
            return folderof(q.filename);
        case 'B':
            return filenameof(q.filename);
        default:
            return subItem(tag, q);
    }
}

}  // namespace pk
