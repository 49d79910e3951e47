#pragma once
// Text read from outside files is made well-formed before it enters the core.
#include <string>
#include <string_view>

namespace pk {

// The text with every malformed UTF-8 sequence replaced by U+FFFD.
std::string wellFormedUtf8(std::string_view bytes);

}  // namespace pk
