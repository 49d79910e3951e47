/*
 * Exports the user playlist as CSV, ANSI M3U or UTF-8 M3U. Tuserplaylistenexport takes the list's
 * entries, builds lines for the chosen format with the free line builders and writes them to file,
 * asking before it overwrites and reporting the result by dialog. Durations come from the injected
 * dauer callback. The UTF-8 form can rewrite paths and add CURTRACK and EXTURL lines, depending on
 * the settings.
 */
#include "playlists/playlistexport_unit.h"

#include <cmath>

#include "lists/TextFile_unit.h"
#include "media/filestream.h"
#include "media/mediainfo_unit.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/encodings.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/playlist_text.h"

namespace pk {

namespace {

// Each cell is trimmed and its quotes become spaces, so a value can never end its quoted cell
// early.
std::string quoted(std::string_view cell) {
    std::string text = trim(cell);
    for (char& c : text) {
        c = c == '"' ? ' ' : c;
    }
    return "\"" + text + "\"";
}

std::string extinf(int64_t seconds, std::string_view display) {
    return plmsg::format1(plmsg::format1(plmsg::kExtinfFormat, std::to_string(seconds)), display);
}

bool writelines(const std::string& file, const std::vector<std::string>& lines,
                std::string& error) {
    TTextFileWriter writer(file, false);
    for (const std::string& line : lines) {
        writer.WriteLine(line);
    }
    const bool ok = writer.close();
    // The writer's error is copied out even on success.
    error = writer.error();
    return ok;
}

bool writeansi(const std::string& file, const std::vector<std::string>& lines, std::string& error) {
    std::string text;
    for (const std::string& line : lines) {
        // Every line, the last included, ends with CR LF; the whole text is then converted to
        // Windows-1252 in one pass.
        text += line + "\r\n";
    }
    return writeFileAtomically(file, utf8ToCp1252(text), &error);
}

}  // namespace

// replaceAll is case-sensitive, so only a lowercase "e:\" prefix is replaced. Example:
// "e:\Music\a.mp3" becomes "/media/usb0/Music\a.mp3", then "/media/usb0/Music/a.mp3" after
// separator conversion.
RExportSettings squeezeboxexportpreset() {
    RExportSettings s;
    s.format = TExportFormat::m3uutf8;
    s.cb_curtrack = true;
    s.cb_Replace = true;
    s.von = "e:\\";
    s.nach = "/media/usb0/";
    s.cb_ConvertLinux = true;
    s.cb_exturl = true;
    return s;
}

int64_t streamseconds(const std::string& path) {
    RHeaderinf info;
    // Missing files and unreadable headers give 0.
    if (!fileexists(path) || !TMediaInfo::ReadFrameHeader(path, false, false, {}, info)) {
        return 0;
    }
    const double seconds = std::trunc(info.TimeSec);
    // Truncates toward zero, so 215.9 becomes 215. NaN, infinities, values of zero or below, and
    // values from 9.2e18 up all give 0; the bound stays below the int64 maximum.
    return std::isfinite(seconds) && seconds > 0 && seconds < 9.2e18 ? static_cast<int64_t>(seconds)
                                                                     : 0;
}

std::string urlencode(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        // Control bytes, space, and every byte of a multibyte UTF-8 character are escaped: "a b"
        // gives "a%20b", and "é" (C3 A9) gives "%C3%A9".
        if (b <= 32 || b >= 128) {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string exportpath(std::string_view path, const RExportSettings& settings) {
    std::string out = trim(path);
    if (settings.cb_Replace) {
        // The replacement runs before separator conversion, so von must be written with the path's
        // original backslashes.
        out = replaceAll(out, settings.von, settings.nach);
    }
    if (settings.cb_ConvertLinux) {
        for (char& c : out) {
            c = c == '\\' ? '/' : c;
        }
    }
    return out;
}

std::vector<std::string> csvlines(const std::vector<RM3uEntry>& rows) {
    std::vector<std::string> lines;
    for (const RM3uEntry& row : rows) {
        lines.push_back(quoted(row.display) + "," + quoted(row.info) + "," + quoted(row.path));
    }
    return lines;
}

std::vector<std::string> m3uansilines(const std::vector<RM3uEntry>& rows, const PcbDauer& dauer) {
    std::vector<std::string> lines{std::string(plmsg::kHeader)};
    for (const RM3uEntry& row : rows) {
        const std::string path = trim(row.path);
        const std::string display = trim(row.display);
        if (path.empty()) {
            continue;
        }
        // A row without display text writes only its path line; the ANSI form does not rewrite
        // paths.
        if (!display.empty()) {
            lines.push_back(extinf(dauer(path), display));
        }
        lines.push_back(path);
    }
    return lines;
}

std::vector<std::string> m3uutf8lines(const std::vector<RM3uEntry>& rows,
                                      const RExportSettings& settings, const PcbDauer& dauer) {
    std::vector<std::string> lines;
    // When enabled, CURTRACK comes before the header line.
    if (settings.cb_curtrack) {
        lines.push_back(plmsg::format1(plmsg::kCurtrack, "0"));
    }
    lines.emplace_back(plmsg::kHeader);
    for (const RM3uEntry& row : rows) {
        const std::string path = exportpath(row.path, settings);
        const std::string display = trim(row.display);
        if (path.empty()) {
            continue;
        }
        if (settings.cb_exturl) {
            lines.push_back(plmsg::format1(plmsg::kExturl, urlencode("file://" + path)));
        }
        if (!display.empty()) {
            // The duration is read from the entry's own path, not from the rewritten export path.
            lines.push_back(extinf(dauer(trim(row.path)), display));
        }
        lines.push_back(path);
    }
    return lines;
}

Tuserplaylistenexport::Tuserplaylistenexport(const TUserPlaylist& list, PcbDauer dauer)
    : flist(list), fdauer(std::move(dauer)) {}

void Tuserplaylistenexport::applysqueezebox() {
    settings = squeezeboxexportpreset();
    dialogs().information(plmsg::kAdjustPaths);
}

bool Tuserplaylistenexport::write(std::string& error) const {
    // The entries are copied once, and the whole output is built in memory before anything is
    // written.
    const std::vector<RM3uEntry> rows = flist.entries();
    switch (settings.format) {
        case TExportFormat::csv:
            return writelines(file, csvlines(rows), error);
        case TExportFormat::m3uansi:
            return writeansi(file, m3uansilines(rows, fdauer), error);
        case TExportFormat::m3uutf8:
            // m3uutf8 breaks out of the switch, so the write after it covers this value and any
            // value the switch does not list.
            break;
    }
    return writelines(file, m3uutf8lines(rows, settings, fdauer), error);
}

bool Tuserplaylistenexport::start() {
    // With no file chosen, start returns false without a message.
    if (file.empty()) {
        return false;
    }
    if (fileexists(file) && !dialogs().confirmYesNo(plmsg::kOverwrite)) {
        return false;
    }
    // fenabled is false only during the write and is restored whether the write succeeds or fails,
    // before any dialog is shown.
    fenabled = false;
    std::string error;
    const bool written = write(error);
    fenabled = true;
    if (!written) {
        dialogs().error(error);
        return false;
    }
    dialogs().information(plmsg::kExported);
    return true;
}

}  // namespace pk
