/*
 * Reads and writes extended M3U playlists. readm3u needs the header on the first line, then pairs
 * each EXTINF title with the next path line. It splits the text into display and info at the first
 * "|" and resolves relative paths against the playlist folder. m3utext writes the same form back
 * with a zero duration and CR LF endings, and leaves out paths that contain a line break.
 */
#include "playlists/m3u_unit.h"

#include "platform/paths.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/playlist_text.h"

namespace pk {

namespace {

bool isExtinf(std::string_view line) {
    // The prefix test ignores case, so "#extinf:..." matches too. A line shorter than the tag
    // yields a shorter string, which never compares equal.
    return upperSystem(line.substr(0, plmsg::kExtinf.size())) == plmsg::kExtinf;
}

std::string extinfTitle(std::string_view line) {
    const size_t comma = line.find(',');
    // The title is everything after the first comma: "#EXTINF:215,Artist - Song" gives "Artist -
    // Song". A line without a comma gives an empty title.
    return comma == std::string_view::npos ? std::string() : trim(line.substr(comma + 1));
}

std::string resolvePath(std::string_view path, std::string_view folder) {
    if (isAbsolutePlaylistPath(path)) {
        return std::string(path);
    }
    // A leading backslash is dropped, so "\music\a.mp3" is resolved under the playlist folder as
    // "music" plus "a.mp3" with platform separators.
    if (!path.empty() && path[0] == '\\') {
        path.remove_prefix(1);
    }
    return includeTrailingDelim(folder) + toPlatformSeparators(trim(path));
}

RM3uEntry entryOf(std::string_view path, const std::string& title, std::string_view folder) {
    // A path with no EXTINF before it takes its title from the path line itself.
    const std::string text = title.empty() ? titleFromPath(path) : title;
    const size_t bar = text.find('|');
    RM3uEntry entry;
    entry.display = trim(std::string_view(text).substr(0, bar));
    if (bar != std::string::npos) {
        entry.info = trim(std::string_view(text).substr(bar + 1));
    }
    entry.path = resolvePath(path, folder);
    return entry;
}

}  // namespace

RM3uRead readm3u(std::string_view text, std::string_view folder) {
    RM3uRead result;
    const std::vector<std::string> lines = splitTextLines(text);
    if (lines.empty() || upperSystem(trim(lines[0])) != plmsg::kHeader) {
        return result;
    }
    result.valid = true;
    std::string title;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string line = trim(lines[i]);
        if (line.empty()) {
            continue;
        }
        if (isExtinf(line)) {
            title = extinfTitle(line);
            continue;
        }
        result.entries.push_back(entryOf(line, title, folder));
        // A title belongs to one path only. Clearing it lets a following entry without EXTINF fall
        // back to its file name.
        title.clear();
    }
    return result;
}

bool m3upathwritable(std::string_view path) {
    return path.find_first_of("\r\n") == std::string_view::npos;
}

std::string m3utitle(std::string_view display, std::string_view info) {
    std::string title = trim(display);
    for (char& c : title) {
        c = c == '|' ? ' ' : c;
    }
    // Example: display "A|B" with info "x" gives "A B | x". Empty info gives "A B |". A "|" inside
    // info is kept, because readm3u splits only at the first bar.
    title = trim(title + " | " + std::string(info));
    for (char& c : title) {
        c = c == '\r' || c == '\n' ? ' ' : c;
    }
    return title;
}

std::string m3utext(const std::vector<RM3uEntry>& entries, std::vector<std::string>* refused) {
    std::string text = std::string(plmsg::kHeader) + "\r\n";
    for (const RM3uEntry& e : entries) {
        const std::string path = trim(e.path);
        if (path.empty()) {
            continue;
        }
        if (!m3upathwritable(path)) {
            if (refused) {
                refused->push_back(path);
            }
            continue;
        }
        text += std::string(plmsg::kExtinfZero) + m3utitle(e.display, e.info) + "\r\n";
        text += path + "\r\n";
    }
    return text;
}

}  // namespace pk
