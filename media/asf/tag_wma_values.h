#pragma once
// Text forms and rating forms of WMA attribute values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "media/asf/asf_format.h"

namespace pk::wma {

// The value as the tag model shows it: numbers in decimal (Bitrate in kBit, FileSize in MB,
// Duration as m:ss or h:mm:ss), texts as they are, booleans "Ja"/"Nein", binary data and GUIDs
// an empty text. `upperName` is the attribute's name in upper case.
std::string valueText(const asf::AsfAttribute& attribute, std::string_view upperName);

// WM/SharedUserRating: 1, 25, 50, 75, 99 for ratings 1 to 5.
std::optional<int32_t> ratingFromShared(std::string_view text);
std::optional<uint32_t> sharedFromRating(int32_t rating);

// The private "RATING" text: owner word, U+00A1, rating, U+00A1, groups.
std::string privateRating(int32_t rating, std::string_view groups);
// Reads the rating digit and the groups back; each is set only where the text has it.
void parsePrivateRating(std::string_view text, int32_t& rating, std::string& groups);

// A track text that is a whole decimal number.
std::optional<uint32_t> wholeNumber(std::string_view text);

}  // namespace pk::wma
