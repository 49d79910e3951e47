/*
 * Pure helpers behind the console: the two-deck crossfader volume law, the fade delay unit lookup,
 * extraction of a title from a player's window text, the hh:mm:ss:cc time text, and the UTF-8
 * aware prefix and rotation used by the scrolling label. None of them keeps state. The crossfader
 * law builds on innervolume. Both label helpers measure characters with prefixbytes, so a
 * multi-byte character is never split.
 */
#include "playback/console/console_format.h"

#include <array>
#include <cstdio>

#include "platform/textrules.h"

namespace pk {

namespace {

// Indexed by speed minus 1: speed 1 gives 0.055 and speed 10 gives 0.01, so a higher speed means a
// shorter wait per step.
constexpr std::array<double, 10> kDelayUnits = {0.055, 0.05,  0.045, 0.04,  0.035,
                                                0.03,  0.025, 0.02,  0.015, 0.01};

int64_t nonnegative(int64_t v) {
    return v < 0 ? 0 : v;
}

bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Length in bytes of the first `count` characters.
size_t prefixbytes(std::string_view text, size_t count) {
    // Each character steps over its lead byte and then any 10xxxxxx continuation bytes; a count of
    // 0 or an empty text gives 0.
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && continuation(text[i])) {
            ++i;
        }
    }
    return i;
}

size_t endoftitle(std::string_view text, size_t from) {
    size_t end = text.size();
    for (std::string_view mark : {" - WINAMP", " - Winamp", " - winamp"}) {
        // find yields npos for an absent mark, so min keeps the text size when no spelling occurs.
        end = std::min(end, text.find(mark, from));
    }
    return end;
}

}  // namespace

int32_t innervolume(int32_t outer, int32_t innerPercent, bool knockout) {
    if (knockout) {
        return 0;
    }
    return static_cast<int32_t>(roundHalfEven(outer * static_cast<double>(innerPercent) / 100.0));
}

RDeckVolumes crossfaderlaw(int32_t outer, int32_t innerPercent, bool knockout, int32_t faderpos,
                           int32_t maxval) {
    const double a = outer;
    const double i = innervolume(outer, innerPercent, knockout);
    // Example: outer 100, inner 30%, fader 100 gives swing 70; deck 1 gets 100 and deck 2 gets
    // -40, clamped to 0, and with maxval 255 these become 255 and 0. Fader 0 gives 30 each, scaled
    // to 76.5 and rounded to 76.
    const double swing = (a - i) * faderpos / 100.0;
    const int64_t l1 = nonnegative(roundHalfEven(i + swing));
    const int64_t l2 = nonnegative(roundHalfEven(i - swing));
    return {roundHalfEven(static_cast<double>(l1) * maxval / 100.0),
            roundHalfEven(static_cast<double>(l2) * maxval / 100.0)};
}

std::optional<double> fadedelayunit(int32_t speed) {
    if (speed < 1 || speed > 10) {
        return std::nullopt;
    }
    return kDelayUnits[static_cast<size_t>(speed - 1)];
}

std::string parsetitle(std::string_view windowText) {
    const std::string text = trim(windowText);
    const size_t dot = text.find('.');
    if (text.empty() || dot == std::string::npos) {
        return text;
    }
    const size_t end = endoftitle(text, dot + 1);
    const std::string title = trim(std::string_view(text).substr(dot + 1, end - dot - 1));
    // Example: "12. Song - Winamp" yields "Song", only 4 UTF-16 units, so the whole trimmed text
    // is returned instead.
    return utf16Length(title) > 4 ? title : text;
}

std::string zeitformat(int64_t ms) {
    if (ms < 1) {
        return "00:00:00:00";
    }
    // Example: 3723456 ms gives 01:02:03:45; hours do not wrap and may take more than two digits.
    const int64_t hundredths = (ms / 10) % 100;
    const int64_t seconds = (ms / 1000) % 60;
    const int64_t minutes = (ms / 60000) % 60;
    const int64_t hours = ms / 3600000;
    char out[48];
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds),
                  static_cast<long long>(hundredths));
    return out;
}

std::string firstcharacters(std::string_view text, size_t count) {
    return std::string(text.substr(0, prefixbytes(text, count)));
}

std::string rotateleft(std::string_view text) {
    const size_t first = prefixbytes(text, 1);
    return std::string(text.substr(first)) + std::string(text.substr(0, first));
}

}  // namespace pk
