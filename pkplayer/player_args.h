#pragma once
// Command line of pkplayer: /CLASS="name", /ADD and the files, as the main program passes them.
#include <string>
#include <vector>

namespace pkplayer {

inline constexpr const char* kDefaultClass = "Winamp v1.x";

struct RPlayerArgs {
    std::string className = kDefaultClass;
    bool add = false;  // append to the playlist instead of playing at once
    std::vector<std::string> files;
};

// Switches are matched without regard to case. The class name may arrive in one item
// (/CLASS=name, /CLASS="name") or split over several (/CLASS= "name", /CLASS="two words").
RPlayerArgs parseArgs(const std::vector<std::string>& args);

// Removes one pair of surrounding double quotes.
std::string unquote(const std::string& text);

}  // namespace pkplayer
