#pragma once
// Text and path rules shared by the playlist files, the import and the export.
#include <string>
#include <string_view>
#include <vector>

namespace pk {

// Playlist text as read: UTF-8 after a byte order mark or when the bytes are well-formed
// UTF-8 (files written on Linux), otherwise the ANSI code page (Windows-1252).
std::string decodePlaylistText(std::string_view bytes);
// The text in the ANSI code page when every character has a byte there and the bytes read
// back as the same text; otherwise UTF-8 with a byte order mark, so no path is lost to a
// replacement character or read back as other characters.
std::string encodePlaylistText(std::string_view utf8);

// Lines ended by CR LF, LF or CR; a last line without end counts.
std::vector<std::string> splitTextLines(std::string_view text);

// "X:" as the first two characters of a text of at least three.
bool isDrivePath(std::string_view path);
// Begins with "\\".
bool isNetworkPath(std::string_view path);
// Drive or network form, or a Linux path beginning with "/".
bool isAbsolutePlaylistPath(std::string_view path);

// Every occurrence of `from` replaced by `to` (case-sensitive); an empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// The text without its last `count` characters (UTF-16 units, as the system counts them).
std::string dropLastChars(std::string_view text, size_t count);
// The file name without its extension; both separators count.
std::string fileNameWithoutExt(std::string_view path);
// The name of a path line: its part after the last separator without the last four
// characters, trimmed; the whole path without extension when that is empty.
std::string titleFromPath(std::string_view path);

}  // namespace pk
