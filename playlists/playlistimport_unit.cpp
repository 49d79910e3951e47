/*
 * Turns the lines of a foreign playlist or text file into file paths for the import. ANSI lines go
 * through ansicandidate, which either keeps the trimmed line, cuts the text between a start and an
 * end character, or picks one column split by a separator with an optional text qualifier;
 * acceptcandidate then filters the result. UTF-8 lines go through utf8importpath, which applies
 * replacement and slash conversion and resolves paths beginning with a backslash against the input
 * file's folder. Presets fill the settings records, chosen by button or by the input file's
 * extension.
 */
#include "playlists/playlistimport_unit.h"

#include "lists/TextFile_unit.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/encodings.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/playlist_text.h"

namespace pk {

namespace {

// The first character of a typed text (a whole UTF-8 sequence), or empty.
std::string firstChar(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    size_t pos = 0;
    nextCodePoint(text, pos);
    return std::string(text.substr(0, pos));
}

std::string excerptOf(std::string_view line, const RAnsiImportSettings& s) {
    const std::string von = firstChar(s.von);
    const std::string bis = firstChar(s.bis);
    size_t start = 0;
    size_t end = line.size();
    if (!von.empty()) {
        const size_t p = line.find(von);
        // No start character in the line, or nothing after it, gives no excerpt.
        if (p == std::string_view::npos || p + von.size() >= line.size()) {
            return {};
        }
        start = p + von.size();
    }
    if (!bis.empty()) {
        // Searched from the line's second character, not from the start position.
        const size_t q = line.find(bis, firstChar(line).size());
        if (q == std::string_view::npos) {
            return {};
        }
        end = q;
    }
    // Example "=abc|def" with "=" and "|": start 1, end 4, result "abc". An end character found
    // before the start, as in "a|b=c", leaves end not above start and gives empty.
    return end > start ? trim(line.substr(start, end - start)) : std::string();
}

std::string separatorOf(const RAnsiImportSettings& s) {
    return upperSystem(s.c2_trenner) == "TAB" ? std::string("\t") : firstChar(s.c2_trenner);
}

bool startsWith(std::string_view text, size_t at, std::string_view part) {
    return !part.empty() && text.compare(at, part.size(), part) == 0;
}

std::string columnOf(std::string_view text, const RAnsiImportSettings& s) {
    const std::string sep = separatorOf(s);
    const std::string quote = firstChar(s.c2_tz);
    if (sep.empty()) {
        return s.c2_spalte1 == 1 ? trim(text) : std::string();
    }
    std::string line(text);
    // The separator is appended when missing, so the last field is closed by the loop like every
    // other.
    if (line.size() < sep.size() || line.compare(line.size() - sep.size(), sep.size(), sep) != 0) {
        line += sep;
    }
    std::string field;
    std::string result;
    bool inside = false;
    int32_t number = 0;
    for (size_t i = 0; i < line.size();) {
        // A qualifier becomes a space and flips inside; separators met while inside are kept as
        // text.
        if (startsWith(line, i, quote)) {
            field += ' ';
            inside = !inside;
            i += quote.size();
        } else if (!inside && startsWith(line, i, sep)) {
            const std::string value = trim(field);
            // Example with the CSV preset and column 1: "\"a,b\",c" builds the field " a,b ",
            // trimmed to "a,b", as column 1; "c" is column 2 and is skipped.
            if (++number == s.c2_spalte1 && !value.empty()) {
                result += value + " ";
            }
            field.clear();
            i += sep.size();
        } else {
            field += line[i++];
        }
    }
    return trim(result);
}

}  // namespace

RAnsiImportSettings ansipreset(TAnsiPreset preset) {
    RAnsiImportSettings s;
    s.mode = TAnsiImportMode::columns;
    // Each preset starts from columns mode with the defaults: separator TAB, column 1, no
    // qualifier.
    switch (preset) {
        case TAnsiPreset::datenexportdatei:
            s.c2_trenner = "|";
            s.c2_spalte1 = 2;
            break;
        case TAnsiPreset::exceltab:
            s.c2_trenner = "TAB";
            break;
        case TAnsiPreset::bpmlst:
            s.c2_trenner = "|";
            break;
        case TAnsiPreset::csv:
            s.c2_trenner = ",";
            s.c2_tz = "\"";
            break;
        case TAnsiPreset::bpmgrp:
            s.mode = TAnsiImportMode::wholelines;
            s.excerpt = true;
            s.von = "=";
            s.bis = "|";
            break;
    }
    return s;
}

bool dateityperkennenpreset(const std::string& file, bool presetladen,
                            RAnsiImportSettings& settings) {
    static const std::pair<std::string_view, TAnsiPreset> kByExt[] = {
        {".LST", TAnsiPreset::bpmlst},
        {".GRP", TAnsiPreset::bpmgrp},
        {".CSV", TAnsiPreset::csv},
        {".TXT", TAnsiPreset::exceltab}};
    const std::string ext = upperSystem(extractFileExt(file));
    for (const auto& [known, preset] : kByExt) {
        if (ext == known) {
            if (presetladen) {
                settings = ansipreset(preset);
            }
            return true;
        }
    }
    return false;
}

std::string ansicandidate(std::string_view line, const RAnsiImportSettings& settings) {
    if (settings.mode == TAnsiImportMode::columns) {
        return columnOf(line, settings);
    }
    return settings.excerpt ? excerptOf(line, settings) : trim(line);
}

bool acceptcandidate(std::string_view candidate) {
    return !candidate.empty() && candidate[0] != '#' && candidate[0] != '[';
}

RUtf8ImportSettings squeezeboximportpreset() {
    return {true, "/media/usb0/", "e:\\", true};
}

std::string utf8importpath(std::string_view line, const RUtf8ImportSettings& settings,
                           std::string_view inputfolder) {
    std::string path = trim(line);
    if (path.empty() || path[0] == '#') {
        return {};
    }
    if (settings.replace) {
        // Replacement runs before slash conversion, so von is matched against the path as written:
        // with the Squeezebox preset "/media/usb0/x/y.mp3" becomes "e:\x/y.mp3", then
        // "e:\x\y.mp3".
        path = replaceAll(path, settings.von, settings.nach);
    }
    if (settings.convertlinux) {
        for (char& c : path) {
            c = c == '/' ? '\\' : c;
        }
    }
    // Paths of at most two UTF-16 units are dropped.
    if (utf16Length(path) <= 2) {
        return {};
    }
    if (isAbsolutePlaylistPath(path) || (path[0] >= 'A' && path[0] <= 'Z') ||
        (path[0] >= 'a' && path[0] <= 'z')) {
        return path;
    }
    // A leading backslash that isAbsolutePlaylistPath does not accept is taken as relative to the
    // input file's folder; any other start gives empty.
    if (path[0] == '\\') {
        return excludeTrailingDelim(inputfolder) + toPlatformSeparators(path);
    }
    return {};
}

}  // namespace pk
