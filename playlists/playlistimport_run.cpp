// The import window's start buttons: reading the chosen file into the user playlist.
#include "lists/TextFile_unit.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/playlist_text.h"
#include "playlists/playlistimport_unit.h"

namespace pk {

// Drives the import window's two start buttons over a TUserPlaylist, which it changes only through
// leeren and addfile. Both runs keep one order: begin clears the list, disables the logic and
// shows the reading caption. Each accepted path is then described through finfo, or through the
// own fdefaultinfo when finfo is null, and appended at the end. finish shows the done caption.
// Every caption change goes through setcaption, which also calls oncaption so a window can repaint
// between lines; the ANSI run decodes and splits the whole file first, the UTF-8 run reads it line
// by line.
Tuserplaylistenimport::Tuserplaylistenimport(TUserPlaylist& list, TPlaylistFileInfo* info)
    : flist(list), finfo(info) {}

void Tuserplaylistenimport::setcaption(std::string caption) {
    fcaption = std::move(caption);
    if (oncaption) {
        oncaption(fcaption);
    }
}

void Tuserplaylistenimport::anzeigen() {
    fenabled = true;
    setcaption(std::string(plmsg::kStartCaption));
}

void Tuserplaylistenimport::setfile(const std::string& file) {
    ffile = file;
    // Only a known extension changes ansi; with any other extension the settings in place stay.
    dateityperkennenpreset(file, true, ansi);
}

void Tuserplaylistenimport::applysqueezebox() {
    utf8 = squeezeboximportpreset();
    dialogs().information(plmsg::kAdjustPaths);
}

void Tuserplaylistenimport::begin() {
    flist.leeren();
    fenabled = false;
    setcaption(std::string(plmsg::kReading));
}

void Tuserplaylistenimport::finish() {
    setcaption(std::string(plmsg::kDone));
}

void Tuserplaylistenimport::readerror(const std::string& error) {
    dialogs().warning(std::string(plmsg::kImportError) + " " + error + "!");
}

void Tuserplaylistenimport::addimported(const std::string& path) {
    TPlaylistFileInfo& info = finfo ? *finfo : fdefaultinfo;
    const RPlaylistFileText text = info.describe(path);
    flist.addfile(path, text.display, text.info, flist.rowcount(), false);
}

bool Tuserplaylistenimport::startansi() {
    if (ffile.empty()) {
        return false;
    }
    begin();
    std::string bytes;
    std::string error;
    const bool read = readWholeFile(ffile, bytes, &error);
    // A failed read is reported but the run goes on to finish, and the list already cleared by
    // begin is not restored.
    if (!read) {
        readerror(error);
    }
    int shown = 0;
    int number = 0;
    for (const std::string& raw : splitTextLines(decodePlaylistText(bytes))) {
        if (++number > shown + 5) {
            shown = number;
            setcaption(std::string(plmsg::kProcessing) + "...(" + std::to_string(number) + ")");
        }
        const std::string line = trim(raw);
        const std::string candidate = line.empty() ? line : ansicandidate(line, ansi);
        if (acceptcandidate(candidate)) {
            addimported(candidate);
        }
    }
    finish();
    return read;
}

bool Tuserplaylistenimport::startutf8() {
    if (ffile.empty()) {
        return false;
    }
    begin();
    TTextFileReader reader(ffile);
    if (!reader.isopen()) {
        readerror(reader.error());
    }
    const std::string folder = extractFilePath(ffile);
    while (!reader.EndOfFile()) {
        const std::string path = utf8importpath(reader.ReadLine(), utf8, folder);
        if (!path.empty()) {
            addimported(path);
        }
    }
    finish();
    return reader.isopen();
}

}  // namespace pk
