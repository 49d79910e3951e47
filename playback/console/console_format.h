#pragma once
// The console's pure rules: the crossfader law, the fade delays, title parsing, the time
// format and the scrolling title label.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

struct RDeckVolumes {
    int64_t player1 = 0;  // scaled to the player, 0 ... maxval
    int64_t player2 = 0;
};

// Volumes of both decks for master volume `outer` (0 ... 100), inner percentage, knockout
// and fader position -100 ... 100, scaled to `maxval`. Rounding halves to even.
RDeckVolumes crossfaderlaw(int32_t outer, int32_t innerPercent, bool knockout, int32_t faderpos,
                           int32_t maxval);
int32_t innervolume(int32_t outer, int32_t innerPercent, bool knockout);

// Delay unit d of a fade speed 1 ... 10; nothing outside that range. A step waits d * 864 ms.
std::optional<double> fadedelayunit(int32_t speed);
inline constexpr double kMsPerDelayUnit = 864.0;  // 0.00001 day

// The title in a player's window text: after the first "." up to " - Winamp"; the whole text
// when that part is 4 characters or shorter or the text has no ".".
std::string parsetitle(std::string_view windowText);

// Milliseconds as "hh:mm:ss:cc" (hundredths, truncated); below 1 gives "00:00:00:00".
std::string zeitformat(int64_t ms);

// At most `count` characters (code points) of a UTF-8 text.
std::string firstcharacters(std::string_view text, size_t count);
// The label text moved left by one character: the first character goes to the end.
std::string rotateleft(std::string_view text);

}  // namespace pk
