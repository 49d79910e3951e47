/*
 * Derives a playlist entry's display and information text from a media file's tags and stream
 * data, falling back to the bare file name when the tags are empty or unreadable.
 */
#include "playlists/playlist_entry.h"

#include "indexing/infobuilder_unit.h"
#include "platform/textrules.h"
#include "playlists/playlist_text.h"

namespace pk {

std::string displayFromTags(const std::string& artist, const std::string& title,
                            const std::string& path) {
    const std::string a = trim(artist);
    const std::string t = trim(title);
    if (!a.empty() && !t.empty()) {
        return a + " - " + t;
    }
    if (!a.empty() || !t.empty()) {
        // Exactly one of the two is non-empty here, so the concatenation is just that one.
        return a + t;
    }
    return fileNameWithoutExt(path);
}

RPlaylistFileText TTagFileInfo::describe(const std::string& path) {
    RDisplayValues values;
    RMediaSubfields meta;
    std::string error;
    if (!freader.read(path, {}, values, meta, error)) {
        // A read failure drops the error text and returns only the name.
        return {fileNameWithoutExt(path), {}};
    }
    return {displayFromTags(values.artist, values.title, path),
            buildinfbyconfig(path, "", joinMediaSubfields(meta))};
}

}  // namespace pk
