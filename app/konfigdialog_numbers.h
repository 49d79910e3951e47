#pragma once
// Number fields of the configuration dialog.
#include <cstdint>
#include <optional>
#include <string_view>

namespace pk {

// A whole number in the toolkit's integer syntax: leading blanks, an optional sign, decimal
// digits, or hexadecimal after "$" or "0x"; nothing after it. Nothing on anything else or
// outside 32 bits.
std::optional<int32_t> platformInteger(std::string_view text);
// The whole number at the start of the text (leading blanks and a sign allowed); 0 if none.
int32_t leadingInteger(std::string_view text);

}  // namespace pk
