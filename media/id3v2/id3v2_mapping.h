#pragma once
// What ID3v2 frames mean to the rich tag model: which are taken, their text, and the fields
// they fill.
#include <cstddef>
#include <string>
#include <string_view>

#include "media/id3v2/id3v2_frames.h"
#include "media/tag_advanced_unit.h"

namespace pk::id3v2 {

// Frames whose content is never decoded as text (read only when binary objects are asked).
bool isBinaryFrame(std::string_view id);
// Bytes before a frame's text that are not text besides the encoding byte (COMM language and
// description, WXXX description).
size_t skipCount(const Frame& frame);
// Whether the frame is read at all.
bool frameTaken(const Frame& frame, size_t skip, bool readbinaryobjects);
// The frame's text by its encoding byte, trimmed.
std::string frameText(const Frame& frame, size_t skip);
// "(17)" -> "Rock", "(17)Rock" -> "Rock"; texts of 3 characters or less stay.
std::string simplifyGenre(const std::string& genre);
// Maps the frame into the model; false when the model has no place for it.
bool mapFrame(const Frame& frame, const std::string& text, TAdvancedDatahandler& data);

// Rating 1..5 as the POPM byte, and back (unknown bytes give 0).
uint8_t ratingToPopm(int32_t rating);
int32_t popmToRating(uint8_t value);

}  // namespace pk::id3v2
