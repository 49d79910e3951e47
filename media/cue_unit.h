#pragma once
// Cue sheets: the audio file a sheet names, its album title and performer, and its tracks.
#include <string>
#include <vector>

namespace pk {

struct Rcueentry {
    std::string title;
    std::string artist;
    std::string index;  // start time as written: minutes:seconds:frames
};

struct Rcue {
    std::string cuedatei;
    std::string imgdatei;
    std::string title;
    std::string artist;
    std::vector<Rcueentry> entrys;
};

// Reads the sheet at `path` into `cue`; true when it could be read and lists at least one track.
bool readcuesheet(const std::string& path, Rcue& cue);

// The text of a cue file's bytes: UTF-8 or UTF-16 by byte-order mark, UTF-8 when the bytes are
// well-formed UTF-8, otherwise the ANSI code page. Bytes after a UTF-8 mark are taken as they
// stand.
std::string decodecuetext(std::string_view bytes);

}  // namespace pk
