#pragma once
// The system's character rules, in one place so no caller re-implements them.
// Text in the core is UTF-8 in std::string.
#include <cstdint>
#include <string>
#include <string_view>

namespace pk {

// Line join of the system's messages: LF then CR.
inline constexpr std::string_view kMsgBreak = "\n\r";

// Upper-casing for comparisons: only a-z and ä, ö, ü change; ß and everything else stay.
std::string upperSystem(std::string_view text);
// Plain ASCII upper-casing (cue-sheet and command-file keywords).
std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);
bool equalsSystemCi(std::string_view a, std::string_view b);

// Trimming removes every character with code 32 or below at the ends.
std::string_view trimView(std::string_view text);
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

// Whether the text holds a control character (codes 0 to 31 and 127), which no folder or
// name the system stores may carry.
bool hasControlCharacter(std::string_view text);

// Length of a text in UTF-16 code units, as the system counts characters.
size_t utf16Length(std::string_view utf8);

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int64_t roundHalfEven(double value);

}  // namespace pk
