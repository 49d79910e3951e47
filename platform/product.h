#pragma once
// The product word: names the data folder, the window captions, lists and logs.
#include <string_view>

namespace pk {

inline constexpr std::string_view kProductWord = "Plattenkiste";

}  // namespace pk
