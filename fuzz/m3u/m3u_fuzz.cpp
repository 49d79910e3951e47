// The M3U reader and the import's line parsers over arbitrary bytes. A playlist that reads is
// written as a file would be and read again, which must give the same entries.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "playlists/m3u_unit.h"
#include "playlists/playlist_text.h"
#include "playlists/playlistimport_unit.h"

namespace {

// Excerpt mode that takes the text between "=" and "|"; it joins the default settings and two
// presets in the loop below.
pk::RAnsiImportSettings excerptSettings() {
    pk::RAnsiImportSettings s;
    s.excerpt = true;
    s.von = "=";
    s.bis = "|";
    return s;
}

// Both ranges are passed to std::equal, so lists of different lengths compare unequal; only
// display, info and path count.
bool sameEntries(const std::vector<pk::RM3uEntry>& a, const std::vector<pk::RM3uEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.display == y.display && x.info == y.info && x.path == y.path;
    });
}

void checkRoundTrip(const pk::RM3uRead& read) {
    if (!read.valid) {
        return;
    }
    // The entries are turned into M3U text, encoded as a file would be, decoded and read again
    // with the same base folder "/fuzz/".
    const std::string file = pk::encodePlaylistText(pk::m3utext(read.entries));
    const pk::RM3uRead again = pk::readm3u(pk::decodePlaylistText(file), "/fuzz/");
    if (!again.valid || !sameEntries(read.entries, again.entries)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = pk::decodePlaylistText(bytes);
    const pk::RM3uRead read = pk::readm3u(text, "/fuzz/");
    checkRoundTrip(read);
    // Static, so the presets are built once for all inputs; {} gives the default settings.
    static const pk::RAnsiImportSettings settings[] = {
        {},
        excerptSettings(),
        pk::ansipreset(pk::TAnsiPreset::csv),
        pk::ansipreset(pk::TAnsiPreset::datenexportdatei)};
    const pk::RUtf8ImportSettings squeeze = pk::squeezeboximportpreset();
    // Every decoded line goes through the four ANSI settings and the Squeezebox UTF-8 preset;
    // results are discarded, so only crashes or aborts count.
    for (const std::string& line : pk::splitTextLines(text)) {
        for (const pk::RAnsiImportSettings& s : settings) {
            (void)pk::acceptcandidate(pk::ansicandidate(line, s));
        }
        (void)pk::utf8importpath(line, squeeze, "/fuzz/");
    }
    return 0;
}
