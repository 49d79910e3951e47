#pragma once
// Conversions between UTF-8 (the core's text) and the byte encodings stored in files.
#include <cstdint>
#include <string>
#include <string_view>

namespace pk {

// Windows-1252, the ANSI code page of the system's files.
std::string cp1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte become `replacement`.
std::string utf8ToCp1252(std::string_view utf8, char replacement = '?');
// ISO-8859-1: every byte is the code point of the same number.
std::string latin1ToUtf8(std::string_view bytes);

// UTF-16 in both byte orders; unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view units);
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16BytesToUtf8(std::string_view bytes, bool bigEndian);
std::string utf8ToUtf16Bytes(std::string_view utf8, bool bigEndian);

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);
// Decodes one code point at `pos` and advances it; malformed bytes give U+FFFD and one step.
char32_t nextCodePoint(std::string_view utf8, size_t& pos);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace pk
