#pragma once
// Switch texts from the configuration become argument vectors by the Windows command-line
// rules, so settings written for the Windows player keep their meaning; the file a player gets
// is always an argument of its own.
#include <string>
#include <string_view>
#include <vector>

namespace pk {

// Splits at blanks and tabs outside double quotes. 2n backslashes before a quote give n
// backslashes and the quote toggles quoting; 2n+1 give n and a literal quote; two quotes
// inside quoting give one literal quote. Other backslashes stay as they are.
std::vector<std::string> splitcommandline(std::string_view text);

// The arguments a player program gets: the switches, then the file.
std::vector<std::string> playerarguments(std::string_view switches, const std::string& file);

}  // namespace pk
