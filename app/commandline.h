#pragma once
// The main program's command-line switches.
#include <string>
#include <string_view>
#include <vector>

namespace pk {

struct RStartSwitches {
    bool onecore = false;
    bool readpath = false;
    bool tray = false;
    bool noindex = false;
    bool anyArgument = false;  // at least one argument was given
};

// An argument names a switch when, trimmed and upper-cased by the system's rule, it equals the
// switch word or "/" + the word.
bool matchesSwitch(std::string_view argument, std::string_view word);

// The arguments after the program name.
RStartSwitches parseStartSwitches(const std::vector<std::string>& arguments);

}  // namespace pk
