#pragma once
// The window text of pkplayer: "N. Artist - Title" of the current playlist entry.
#include <cstddef>
#include <string>
#include <string_view>

namespace pkplayer {

inline constexpr const char* kIdleWindowText = "pkplayer";

// `number` counts from 1. Without tags the file name without its extension stands in.
std::string composeWindowText(size_t number, std::string_view artist, std::string_view title,
                              std::string_view path);

}  // namespace pkplayer
