#pragma once
// The system's upper-casing (a-z, ä, ö, ü) on UTF-8 bytes, sixteen bytes a step: every byte
// keeps its place, so an upper-cased text has the length of the original.
#include <string>
#include <string_view>

namespace pk {

// Writes the upper-cased bytes of `text` to out[0 .. text.size()).
void upperInto(char* out, std::string_view text);
// Appends the upper-cased text.
void appendUpper(std::string& out, std::string_view text);

}  // namespace pk
