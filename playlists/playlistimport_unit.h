// Tuserplaylistenimport: reads a list of files from a foreign text file into the user
// playlist, either as ANSI text (whole lines, an excerpt of each line, or one column) or as
// UTF-8 text with path replacement and conversion of Linux paths.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "playlists/userplaylist_unit.h"

namespace pk {

enum class TAnsiImportMode { wholelines, columns };

struct RAnsiImportSettings {
    TAnsiImportMode mode = TAnsiImportMode::wholelines;
    bool excerpt = false;  // "Ausschnitt "
    std::string von;       // start character, empty: not given
    std::string bis;       // end character, empty: not given
    std::string c2_trenner = "TAB";
    std::string c2_tz;       // text qualifier, empty: none
    int32_t c2_spalte1 = 1;  // column to read, from 1
};

enum class TAnsiPreset { datenexportdatei, exceltab, bpmlst, csv, bpmgrp };
RAnsiImportSettings ansipreset(TAnsiPreset preset);

// True for ".LST", ".GRP", ".CSV", ".TXT"; with `presetladen` the matching preset is applied.
bool dateityperkennenpreset(const std::string& file, bool presetladen,
                            RAnsiImportSettings& settings);

// The candidate path of one trimmed, non-empty line; empty when the line gives none.
std::string ansicandidate(std::string_view line, const RAnsiImportSettings& settings);
// A candidate that is not empty and does not begin with "#" or "[".
bool acceptcandidate(std::string_view candidate);

struct RUtf8ImportSettings {
    bool replace = false;  // "Pfad ersetzen"
    std::string von;
    std::string nach;
    bool convertlinux = false;  // "/" -> "\"
};
// Preset "Squeezebox": replace "/media/usb0/" by "e:\", convert Linux paths.
RUtf8ImportSettings squeezeboximportpreset();

// The path of one UTF-8 line, or empty when the line is skipped. `inputfolder` is the folder
// of the imported file.
std::string utf8importpath(std::string_view line, const RUtf8ImportSettings& settings,
                           std::string_view inputfolder);

class Tuserplaylistenimport {
  public:
    explicit Tuserplaylistenimport(TUserPlaylist& list, TPlaylistFileInfo* info = nullptr);

    RAnsiImportSettings ansi;
    RUtf8ImportSettings utf8;
    // The start buttons' caption and state, for the window.
    std::function<void(const std::string& caption)> oncaption;

    // Enables the start buttons with the caption "Einlesen".
    void anzeigen();
    // The chosen input file; its extension picks the matching ANSI preset.
    void setfile(const std::string& file);
    const std::string& file() const { return ffile; }
    void applyansipreset(TAnsiPreset preset) { ansi = ansipreset(preset); }
    // Preset button "Squeezebox" of the UTF-8 tab, with its notice.
    void applysqueezebox();

    // The start buttons; false when nothing was read (no file, read error).
    bool startansi();
    bool startutf8();
    const std::string& caption() const { return fcaption; }
    bool enabled() const { return fenabled; }

  private:
    void setcaption(std::string caption);
    void begin();
    void finish();
    void addimported(const std::string& path);
    void readerror(const std::string& error);

    TUserPlaylist& flist;
    TPlaylistFileInfo* finfo;
    TTagFileInfo fdefaultinfo;
    std::string ffile;
    std::string fcaption;
    bool fenabled = true;
};

}  // namespace pk
