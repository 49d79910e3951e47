/*
 * Shared playlist text helpers: decoding bytes and encoding back to UTF-8 or Windows-1252,
 * splitting lines, testing path forms, and shortening names by characters counted in UTF-16 units.
 * encodePlaylistText checks its ANSI output by decoding it again, so it follows
 * decodePlaylistText's detection rules.
 */
#include "playlists/playlist_text.h"

#include "platform/encodings.h"
#include "platform/paths.h"
#include "platform/textdecode.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"

namespace pk {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// UTF-16 units of the code point whose UTF-8 sequence starts with `lead`.
size_t utf16Units(unsigned char lead) {
    // Lead bytes from 0xF0 up start four-byte sequences, which are code points outside the BMP and
    // take a surrogate pair. All shorter sequences take one unit.
    return lead >= 0xF0 ? 2 : 1;
}

}  // namespace

std::string plmsg::format1(std::string_view pattern, std::string_view value) {
    std::string text(pattern);
    size_t at = text.find('%');
    // A "%" that is the last character has nothing after it and is left as is. Example:
    // format1("#EXTURL:%s", "x") gives "#EXTURL:x".
    if (at != std::string::npos && at + 1 < text.size()) {
        text.replace(at, 2, value);
    }
    return text;
}

std::string decodePlaylistText(std::string_view bytes) {
    // UTF-16 marks are not recognised here: such a file reads as ANSI bytes.
    return decodeTextBytes(bytes, {.utf16Marks = false});
}

std::string encodePlaylistText(std::string_view utf8) {
    // ANSI only when it reads back as this text: ANSI bytes that happen to form UTF-8 would
    // be taken for it.
    std::string ansi = utf8ToCp1252(utf8);
    // The ANSI form is kept only when it survives the round trip. Example: "é" becomes one
    // Windows-1252 byte that is not valid UTF-8, decodes back to "é", and stays ANSI. Any text
    // that does not round-trip gets a UTF-8 byte order mark.
    if (decodePlaylistText(ansi) == utf8) {
        return ansi;
    }
    return std::string(byteOrderMark(TextEncoding::utf8)) + std::string(utf8);
}

std::vector<std::string> splitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(pos));
            break;
        }
        lines.emplace_back(text.substr(pos, end - pos));
        // CR LF counts as one break, and a lone CR or LF also ends a line. "a\r\rb" gives "a", "",
        // "b", while "a\n" gives just "a" with no empty last line.
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool isDrivePath(std::string_view path) {
    // The length of at least three rejects a bare "C:".
    return path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == ':';
}

bool isNetworkPath(std::string_view path) {
    return path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
}

bool isAbsolutePlaylistPath(std::string_view path) {
    return isDrivePath(path) || isNetworkPath(path) || (!path.empty() && path[0] == '/');
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(from, pos)) != std::string_view::npos;) {
        out.append(text.substr(pos, hit - pos)).append(to);
        pos = hit + from.size();
    }
    return out.append(text.substr(pos));
}

std::string dropLastChars(std::string_view text, size_t count) {
    size_t end = text.size();
    while (count > 0 && end > 0) {
        size_t start = end - 1;
        // Steps back over continuation bytes (10xxxxxx) to the lead byte of the last character.
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        const size_t units = utf16Units(static_cast<unsigned char>(text[start]));
        // Example: dropping 4 from "song.mp3" removes ".mp3" one unit at a time. A four-byte
        // character counts 2 units, and when only 1 unit remains to drop it is still removed whole
        // and the loop stops.
        count = units >= count ? 0 : count - units;
        end = start;
    }
    return std::string(text.substr(0, end));
}

std::string fileNameWithoutExt(std::string_view path) {
    return changeFileExt(extractFileName(path), "");
}

std::string titleFromPath(std::string_view path) {
    std::string name = trim(dropLastChars(extractFileName(path), 4));
    // When nothing is left after the cut (e.g. "abc" minus 4), the whole path without its
    // extension is used instead.
    return name.empty() ? changeFileExt(path, "") : name;
}

}  // namespace pk
