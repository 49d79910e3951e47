/*
 * Parses the dialog's number fields without exceptions. Blanks and a sign are stripped first, the
 * digits are read as an unsigned 64-bit magnitude, and signedValue maps that into the int32 range.
 * platformInteger also takes hex prefixes and rejects any trailing text. leadingInteger reads
 * decimal only, stops at the first non-digit and falls back to 0.
 */
#include "app/konfigdialog_numbers.h"

#include <charconv>
#include <limits>

namespace pk {

namespace {

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

bool takeSign(std::string_view& text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

int takeBase(std::string_view& text) {
    if (text.starts_with('$')) {
        text.remove_prefix(1);
        return 16;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        return 16;
    }
    return 10;
}

std::optional<int32_t> signedValue(uint64_t magnitude, bool negative) {
    // Negatives allow one more, so "-2147483648" fits while "2147483648" fails.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    if (magnitude > limit)
        return std::nullopt;
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                    : static_cast<int32_t>(magnitude);
}

}  // namespace

std::optional<int32_t> platformInteger(std::string_view text) {
    text = skipBlanks(text);
    const bool negative = takeSign(text);
    const int base = takeBase(text);
    uint64_t magnitude = 0;
    // from_chars accepts no sign or prefix itself, which is why they are removed first; a second
    // sign, as in "--5", therefore fails.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // Trailing text fails here, e.g. "12a" or "0x" followed by nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return signedValue(magnitude, negative);
}

int32_t leadingInteger(std::string_view text) {
    text = skipBlanks(text);
    const bool negative = takeSign(text);
    uint64_t magnitude = 0;
    // Decimal only: "0x10" reads as 0 and stops at "x", and "12ms" gives 12.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // An overflowing digit run, like any out-of-range value below, yields 0 rather than a clamped
    // number.
    if (ec != std::errc())
        return 0;
    return signedValue(magnitude, negative).value_or(0);
}

}  // namespace pk
