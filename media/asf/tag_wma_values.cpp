/*
 * Turns raw ASF attribute values into the texts the tag model shows, and converts ratings and
 * track numbers between the model and the WM/SharedUserRating, private RATING and WM/TrackNumber
 * forms. The functions keep no state. ratingFromShared and sharedFromRating use the same five
 * values, so a rating from 1 to 5 converted there and back comes out unchanged.
 */
#include "media/asf/tag_wma_values.h"

#include <cstdio>

#include "media/asf/asf_bytes.h"
#include "media/asf/asf_text.h"
#include "media/asf/wma_messages.h"
#include "platform/encodings.h"

namespace pk::wma {

namespace {

// parsePrivateRating compares the text's leading units with this word and counts the digit and
// group positions from its length.
constexpr std::u16string_view kOwner = u"KLANGOR";
constexpr char16_t kSeparator = 0x00A1;

std::string formatDouble(const char* format, double value, std::string_view unit) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text) + std::string(unit);
}

std::string durationText(uint64_t ticks) {
    // ASF durations count 100-nanosecond units, so dividing by 10,000 gives milliseconds and by
    // 1,000 more whole seconds: 2,250,000,000 ticks are 225 seconds and print as "3:45", while
    // 3,725 seconds print as "1:02:05".
    uint64_t seconds = ticks / 10000 / 1000;
    char text[64];
    if (seconds < 3600) {
        std::snprintf(text, sizeof text, "%d:%2.2d", static_cast<int>(seconds / 60),
                      static_cast<int>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%llu:%2.2d:%2.2d",
                      static_cast<unsigned long long>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    }
    return text;
}

std::string numberText(uint64_t value, std::string_view upperName) {
    // Examples: a BITRATE of 128,000 gives "125 kBit", a FILESIZE of 5,242,880 gives "5.00 MB",
    // and other names print the plain decimal.
    if (upperName == "BITRATE")
        return formatDouble("%3.0f", value / 1024.0, " kBit");
    if (upperName == "FILESIZE")
        return formatDouble("%3.2f", value / 1048576.0, " MB");
    if (upperName == "DURATION")
        return durationText(value);
    return std::to_string(value);
}

uint64_t numberOf(const asf::AsfAttribute& a) {
    // Takes 2, 4 or 8 bytes by type; substr passes a shorter value whole instead of throwing.
    size_t width = a.type == asf::asf_word ? 2 : a.type == asf::asf_dword ? 4 : 8;
    return asf::leValue(std::string_view(a.value).substr(0, width));
}

}  // namespace

std::string valueText(const asf::AsfAttribute& a, std::string_view upperName) {
    switch (a.type) {
        case asf::asf_unicode:
            return asf::decodeName(a.value);
        case asf::asf_bool:
            // Any nonzero value read from the bytes counts as true.
            return std::string(asf::leValue(a.value) != 0 ? wma_messages::kYes : wma_messages::kNo);
        case asf::asf_dword:
        case asf::asf_qword:
        case asf::asf_word:
            return numberText(numberOf(a), upperName);
        default:
            // Other types give an empty text.
            return {};
    }
}

std::optional<uint32_t> wholeNumber(std::string_view text) {
    // At most ten digits keep the uint64_t accumulator far from overflow (9,999,999,999 at most),
    // and the result must also fit the signed 32-bit range. Example: "42" gives 42, while "",
    // "3/12" and "-1" give nothing.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > 0x7FFFFFFF)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

std::optional<int32_t> ratingFromShared(std::string_view text) {
    static constexpr uint32_t kShared[] = {1, 25, 50, 75, 99};
    std::optional<uint32_t> value = wholeNumber(text);
    // A text that is not a whole number leaves value empty, so the loop never runs; 50 gives 3
    // stars, and 30 matches no entry.
    for (int32_t stars = 1; value && stars <= 5; ++stars) {
        if (kShared[stars - 1] == *value)
            return stars;
    }
    return std::nullopt;
}

std::optional<uint32_t> sharedFromRating(int32_t rating) {
    static constexpr uint32_t kShared[] = {1, 25, 50, 75, 99};
    // Ratings outside 1 to 5 give nothing, which writeSharedRating turns into removing the
    // attribute.
    if (rating < 1 || rating > 5)
        return std::nullopt;
    return kShared[rating - 1];
}

std::string privateRating(int32_t rating, std::string_view groups) {
    std::u16string text(kOwner);
    text.push_back(kSeparator);
    // std::to_string yields ASCII digits and a minus sign, so widening each char gives the
    // matching UTF-16 unit. Rating 3 with groups "x" gives the owner word, U+00A1, "3", U+00A1,
    // "x".
    for (char c : std::to_string(rating))
        text.push_back(static_cast<char16_t>(c));
    text.push_back(kSeparator);
    return utf16ToUtf8(text) + std::string(groups);
}

// Positions count UTF-16 units: owner word, separator, digit at 8, separator, groups from 10.
void parsePrivateRating(std::string_view text, int32_t& rating, std::string& groups) {
    std::u16string units = utf8ToUtf16(text);
    // Fewer than nine units leave no digit position; a text that does not start with the owner
    // word is ignored, and rating and groups keep their values.
    if (units.size() < 9 || units.compare(0, kOwner.size(), kOwner) != 0)
        return;
    // Only the single unit after the first separator is read.
    char16_t digit = units[kOwner.size() + 1];
    if (digit >= u'0' && digit <= u'9')
        rating = digit - u'0';
    // Groups start after the second separator, at unit 10; a text that ends at that separator
    // leaves groups unchanged.
    if (units.size() > kOwner.size() + 3)
        groups = utf16ToUtf8(units.substr(kOwner.size() + 3));
}

}  // namespace pk::wma
