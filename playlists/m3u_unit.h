#pragma once
// The user playlist's extended M3U files: the lines as written and the entries as read.
#include <string>
#include <string_view>
#include <vector>

namespace pk {

// One entry of a playlist file: display text, information text, full path.
struct RM3uEntry {
    std::string display;
    std::string info;
    std::string path;
};

struct RM3uRead {
    bool valid = false;  // false: the first line is not "#EXTM3U"
    std::vector<RM3uEntry> entries;
};

// Reads decoded playlist text. Relative paths are resolved against `folder` (the playlist
// file's folder); their separators become the platform's.
RM3uRead readm3u(std::string_view text, std::string_view folder);

// Whether a path can stand on a line of its own: a line break in a file name would make
// two entries of one.
bool m3upathwritable(std::string_view path);
// The title text of an entry as written: display without "|" and line breaks, " | ",
// information without line breaks, trimmed.
std::string m3utitle(std::string_view display, std::string_view info);
// The whole file text (UTF-8, CR LF): header and, per entry with a path, title line and path.
// Entries whose path is not writable are left out and their paths added to `refused`.
std::string m3utext(const std::vector<RM3uEntry>& entries,
                    std::vector<std::string>* refused = nullptr);

}  // namespace pk
