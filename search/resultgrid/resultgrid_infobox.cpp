// Text of the information box (Tzinfviewer) for one result row.
#include <array>

#include "indexing/mediaindex_unit.h"
#include "media/tag_adapter_unit.h"
#include "platform/actiontrace.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

// Pads the label with spaces to kLabelBreite, counted in UTF-16 units, so umlauts count as one. A
// longer label gets no padding, and the value follows it directly.
std::string line(std::string_view label, std::string_view value) {
    std::string text(label);
    text.append(rgmsg::kLabelBreite - std::min(rgmsg::kLabelBreite, utf16Length(label)), ' ');
    return text.append(value) + "\n";
}

// Returns the text after the last dot, trimmed and upper-cased: "song.mp3" gives "MP3". A path
// with no dot gives an empty string.
std::string dateityp(std::string_view pfad) {
    const size_t dot = pfad.rfind('.');
    return dot == std::string_view::npos ? std::string() : upperSystem(trim(pfad.substr(dot + 1)));
}

// An empty value or one starting with '0' gives "--". A leading digit from 1 to 5 picks the stars,
// so "3" becomes "3 (***)". Any other value is shown as it is.
std::string wertung(const std::string& value) {
    static constexpr std::array<std::string_view, 5> kStars = {" (*)", " (**)", " (***)", " (****)",
                                                               " (*****)"};
    if (value.empty() || value[0] == '0') {
        return "--";
    }
    if (value[0] >= '1' && value[0] <= '5') {
        return value + std::string(kStars[static_cast<size_t>(value[0] - '1')]);
    }
    return value;
}

struct RSubLine {
    std::string_view label;
    mediasubfield field;
};

// The lines after "Wertung": label and subfield.
constexpr std::array<RSubLine, 13> kSubLines = {{{"Genre", msf_genre},
                                                 {"Tracknummer", msf_track},
                                                 {"Spieldauer", msf_duration},
                                                 {"Bitrate", msf_bitrate},
                                                 {"Samplingrate", msf_samplerate},
                                                 {"Mode", msf_channels},
                                                 {"Layer", msf_mpeglayer},
                                                 {"MPEG-Version", msf_mpegversion},
                                                 {"BPM", msf_bpm},
                                                 {"Jahr", msf_year},
                                                 {"zl. gespielt", msf_lastplayed},
                                                 {"gespielt", msf_playcount},
                                                 {"Synch. Pos.", msf_syncpos}}};

}  // namespace

// A row out of range, or one whose text cell is blank after trimming, gets the plain title without
// a name.
std::string TResultGrid::infoboxtitle(int32_t row) const {
    const std::string text =
        row >= 0 && row < fgrid.rowcount() ? trim(fgrid.getcell(kRgColText, row)) : std::string();
    return text.empty() ? std::string(rgmsg::kBoxTitel)
                        : std::string(rgmsg::kBoxTitelFuer) + " " + text;
}

// Reads the path and the meta text once and takes every subfield from that one meta text. Rows out
// of range or with an empty text cell get the "search first" message.
std::string TResultGrid::infoboxtext(int32_t row) {
    const std::string text =
        row >= 0 && row < fgrid.rowcount() ? trim(fgrid.getcell(kRgColText, row)) : std::string();
    trace(std::string(rgmsg::kTraceBox) + text);
    if (text.empty()) {
        return std::string(rgmsg::kErstSuchen);
    }
    const std::string p = lesedaten(ld_pfad, row);
    const std::string m = lesedaten(ld_meta, row);
    auto sub = [&m](mediasubfield f) { return TDbDynGrid::getsubfield(m, f); };
    const std::string gruppe = sub(msf_groups);
    std::string box = line("Dateiname", filenameof(p)) + line("Pfad", folderof(p));
    box += line("Index", lesedaten(ld_indexname, row) + " (Nr " + lesedaten(ld_recpos, row) + ")");
    box += line("Dateityp", dateityp(p)) + line("Dateidatum", sub(msf_filedate));
    // The trim removes the leading space when the album tag is empty, so only "[folder]" is shown.
    box += line("Album", trim(sub(msf_album) + " [" + albumfolder(p) + "]"));
    box +=
        line("Gruppe", gruppe.empty() ? "--" : gruppe) + line("Wertung", wertung(sub(msf_rating)));
    for (const RSubLine& l : kSubLines) {
        // Only the play count gets the "x" suffix, so 7 plays shows as "7x".
        box += line(l.label, sub(l.field) + (l.field == msf_playcount ? "x" : ""));
    }
    // Removes the newline of the last line; the box always holds lines at this point.
    box.pop_back();
    return box;
}

}  // namespace pk
