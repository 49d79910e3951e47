/*
 * Small text helpers for the table engine: a placeholder formatter for messages, the source suffix
 * added to them, a strict integer parser and the ten-digit number form. None of them throws on bad
 * input. The parser reports failure through its return value.
 */
#include "_ShareIntern/units/db/dbtypes.h"

#include <charconv>

#include "platform/textrules.h"

namespace pk {

std::string dbFormat(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    auto next = args.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() &&
                           (pattern[i + 1] == 's' || pattern[i + 1] == 'd');
        // Placeholders are filled in order, %s and %d alike. Once the arguments run out, the rest
        // stay as literal text, so "%s of %d" with {"3"} gives "3 of %d". Extra arguments are
        // dropped.
        if (placeholder && next != args.end()) {
            out += *next++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string dbSource(std::string_view debugName) {
    std::string out(kMsgBreak);
    out += "Quelle:";
    out += debugName;
    return out;
}

bool dbParseInt(std::string_view text, int64_t& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // Only one leading plus is accepted, so "+12" parses to 12 but "++12" fails.
    if (text.empty() || text.front() == '+') {
        return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be read and must fit int64_t, so "12a" and out-of-range values both
    // fail.
    return ec == std::errc() && end == text.data() + text.size();
}

std::string dbNumber10(int64_t value) {
    std::string digits = std::to_string(value);
    // Negative numbers and numbers of ten or more digits come back unpadded. For example, 7 gives
    // 0000000007 and -7 gives -7.
    if (value < 0 || digits.size() >= dbformat::kNumberWidth) {
        return digits;
    }
    return std::string(dbformat::kNumberWidth - digits.size(), '0') + digits;
}

}  // namespace pk
