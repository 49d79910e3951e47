// The playlist import over an arbitrary file: the ANSI reading in every mode and preset, and
// the UTF-8 reading through the text file reader, plain and with the Squeezebox preset.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/scripted_dialogs.h"
#include "playlists/playlistimport_unit.h"

namespace {

// Names only: the paths in the input must not be opened as media files.
class NameOnly : public pk::TPlaylistFileInfo {
  public:
    pk::RPlaylistFileText describe(const std::string& path) override { return {path, ""}; }
};

// One in-memory file for all inputs, reached by path as the import wants.
int inputFile() {
    static const int fd = ::memfd_create("pk_playlistimport", 0);
    return fd;
}

bool writeInput(const uint8_t* data, size_t size) {
    const int fd = inputFile();
    return fd >= 0 && ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, data, size, 0) == static_cast<ssize_t>(size);
}

pk::RAnsiImportSettings ansiSettings(int n) {
    if (n < 5) {
        return pk::ansipreset(static_cast<pk::TAnsiPreset>(n));
    }
    pk::RAnsiImportSettings s;
    s.excerpt = n == 6;
    s.von = "=";
    s.bis = "|";
    s.mode = n == 7 ? pk::TAnsiImportMode::columns : pk::TAnsiImportMode::wholelines;
    s.c2_trenner = ";";
    s.c2_tz = "'";
    s.c2_spalte1 = 3;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!writeInput(data, size)) {
        return 0;
    }
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    NameOnly names;
    pk::TUserPlaylist list("/nonexistent-pk-data");
    pk::Tuserplaylistenimport import(list, &names);
    import.setfile("/proc/self/fd/" + std::to_string(inputFile()));
    for (int n = 0; n < 8; ++n) {
        import.ansi = ansiSettings(n);
        import.startansi();
    }
    import.startutf8();
    import.utf8 = pk::squeezeboximportpreset();
    import.startutf8();
    (void)list.entries();
    return 0;
}
