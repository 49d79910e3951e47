/*
 * Builds pkplayer's window text from the playlist number and the entry's tags, falling back to the
 * file name.
 */
#include "pkplayer/player_title.h"

#include "platform/paths.h"
#include "platform/textrules.h"

namespace pkplayer {

namespace {

std::string displayName(std::string_view artist, std::string_view title, std::string_view path) {
    const std::string a = pk::trim(artist);
    const std::string t = pk::trim(title);
    // Tags are trimmed first. An artist without a title is not shown; the file name takes its
    // place.
    if (!a.empty() && !t.empty()) {
        return a + " - " + t;
    }
    if (!t.empty()) {
        return t;
    }
    const std::string name = pk::extractFileName(path);
    // Example: "/music/song.mp3" gives "song", so the text is "3. song" for number 3.
    return name.substr(0, name.size() - pk::extractFileExt(name).size());
}

}  // namespace

std::string composeWindowText(size_t number, std::string_view artist, std::string_view title,
                              std::string_view path) {
    return std::to_string(number) + ". " + displayName(artist, title, path);
}

}  // namespace pkplayer
