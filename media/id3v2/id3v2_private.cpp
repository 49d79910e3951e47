/*
 * Reads and writes the rating and groups in the system's own PRIV frame text. Positions are
 * counted in code points, so the two-byte separator takes one position.
 */
#include "media/id3v2/id3v2_private.h"

#include <vector>

#include "platform/encodings.h"

namespace pk::id3v2 {

namespace {

constexpr char32_t kSeparator = 0xA1;

std::u32string codePoints(const std::string& text) {
    std::u32string out;
    size_t pos = 0;
    while (pos < text.size()) {
        out.push_back(nextCodePoint(text, pos));
    }
    return out;
}

std::string utf8Of(std::u32string_view points) {
    std::string out;
    for (char32_t c : points) {
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace

// The 7-letter owner sits at positions 0..6, the separators at 7 and 9, the rating digit at 8, and
// the groups from 10 on. For "KLANGOR¡4¡rock" the rating becomes 4 and the groups "rock". A
// non-digit at 8 leaves the rating as it was. A text of 9 or 10 code points leaves the groups
// unchanged.
bool mapPrivateFrame(const std::string& text, RAdvancedTags& tags) {
    const std::u32string chars = codePoints(text);
    if (chars.size() <= 8 || text.compare(0, kPrivateOwner.size(), kPrivateOwner) != 0) {
        return false;
    }
    const char32_t digit = chars[8];
    if (digit >= U'0' && digit <= U'9') {
        tags.v_rating = static_cast<int32_t>(digit - U'0');
    }
    if (chars.size() > 10) {
        tags.v_groups = utf8Of(std::u32string_view(chars).substr(10));
    }
    return true;
}

TBytes composePrivateFrame(const RAdvancedTags& tags) {
    std::string text(kPrivateOwner);
    appendUtf8(text, kSeparator);
    text += std::to_string(tags.v_rating);
    appendUtf8(text, kSeparator);
    text += tags.v_groups;
    return addbyte(0, lowbytes(text), false);
}

}  // namespace pk::id3v2
