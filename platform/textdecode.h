#pragma once
// Text of unknown encoding read from outside: a leading byte-order mark names UTF-8 or UTF-16;
// bytes without one are UTF-8 when well-formed, otherwise Windows-1252 (the ANSI files of
// Windows programs). Every reader of such text decodes through here; a reader that keeps a
// rule of its own says so in RTextRules.
#include <optional>
#include <string>
#include <string_view>

namespace pk {

enum class TextEncoding { cp1252, utf8, utf16le, utf16be };

// What the mark does not settle. The defaults are the rule for text files.
struct RTextRules {
    enum class MarkedUtf8 {
        repair,      // malformed sequences after the mark become U+FFFD
        keep,        // the bytes after the mark are taken as they stand
        asUnmarked,  // the mark is dropped and the rest judged like unmarked bytes
    };
    enum class Unmarked {
        utf8OrCp1252,          // judged once for the whole text
        utf8OrCp1252EachLine,  // judged line by line (lines end at CR or LF)
        cp1252,                // always Windows-1252
    };
    bool utf16Marks = true;  // false: FF FE and FE FF are unmarked bytes like any others
    MarkedUtf8 markedUtf8 = MarkedUtf8::repair;
    Unmarked unmarked = Unmarked::utf8OrCp1252;
};

// The encoding named by the byte-order mark the bytes begin with; none without a mark.
std::optional<TextEncoding> leadingMark(std::string_view bytes);
// The byte-order mark of an encoding; empty for Windows-1252.
std::string_view byteOrderMark(TextEncoding encoding);

// The bytes, mark and all, in a known encoding as UTF-8: malformed UTF-8 and unpaired
// surrogates become U+FFFD, an odd last byte of UTF-16 is dropped.
std::string decodeAs(std::string_view bytes, TextEncoding encoding);
// Bytes without a mark: UTF-8 when well-formed, otherwise Windows-1252.
std::string decodeUnmarked(std::string_view bytes);
// The bytes as UTF-8 by their mark, without it by `rules`; the mark itself is dropped.
std::string decodeTextBytes(std::string_view bytes, const RTextRules& rules = {});

}  // namespace pk
