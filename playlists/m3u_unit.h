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

// The title text of an entry as written: display without "|", " | ", information, trimmed.
std::string m3utitle(std::string_view display, std::string_view info);
// The whole file text (UTF-8, CR LF): header and, per entry with a path, title line and path.
std::string m3utext(const std::vector<RM3uEntry>& entries);

}  // namespace pk
