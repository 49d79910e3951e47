#pragma once
// What the tag editor shows of a file besides its tags: the stream properties and the file
// facts (type, size, modification time).
#include <array>
#include <string>

#include "media/mediainfo_definitions_unit.h"

namespace pk {

// The stream property lines in the order of their labels "Spieldauer:", "Frames:",
// "MPEG Version:", "Audiolayer:", "Prüfsumme:", "Bitrate:", "Samplingrate:", "Gepuffert:",
// "freies Bit:", "Modus:", "Erweiterung:", "Geschützt:", "Original:", "Betonung:".
enum TStreamLine {
    sl_dauer,
    sl_frames,
    sl_version,
    sl_layer,
    sl_crc,
    sl_bitrate,
    sl_samplingrate,
    sl_padding,
    sl_privat,
    sl_modus,
    sl_erweiterung,
    sl_copyright,
    sl_original,
    sl_betonung,
    sl_count
};
using RStreamLines = std::array<std::string, sl_count>;

const std::array<const char*, sl_count>& streamlabels();
// Every line "--".
RStreamLines emptystreamlines();
// The lines of an analysis; `scanrequested`: the user asked for a full scan.
RStreamLines streamlines(const RHeaderinf& info, bool scanrequested);

struct RFileFacts {
    std::string type;
    std::string size;
    std::string time;
    bool operator==(const RFileFacts&) const = default;
};
// The facts before reading: "?", "-- MB", "--.--.----".
RFileFacts emptyfilefacts();
RFileFacts filefacts(const std::string& fileName);

}  // namespace pk
