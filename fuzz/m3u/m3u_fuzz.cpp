// The M3U reader and the import's line parsers over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "playlists/m3u_unit.h"
#include "playlists/playlist_text.h"
#include "playlists/playlistimport_unit.h"

namespace {

pk::RAnsiImportSettings excerptSettings() {
    pk::RAnsiImportSettings s;
    s.excerpt = true;
    s.von = "=";
    s.bis = "|";
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = pk::decodePlaylistText(bytes);
    const pk::RM3uRead read = pk::readm3u(text, "/fuzz/");
    (void)pk::m3utext(read.entries);
    static const pk::RAnsiImportSettings settings[] = {
        {},
        excerptSettings(),
        pk::ansipreset(pk::TAnsiPreset::csv),
        pk::ansipreset(pk::TAnsiPreset::datenexportdatei)};
    const pk::RUtf8ImportSettings squeeze = pk::squeezeboximportpreset();
    for (const std::string& line : pk::splitTextLines(text)) {
        for (const pk::RAnsiImportSettings& s : settings) {
            (void)pk::acceptcandidate(pk::ansicandidate(line, s));
        }
        (void)pk::utf8importpath(line, squeeze, "/fuzz/");
    }
    return 0;
}
