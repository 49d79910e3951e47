#pragma once
// Helpers shared by the tag readers and writers: the tag-kind text, the ID3v1 genre list, the
// picture-type list, big-endian and synchsafe integers, text cleaning and durations.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "media/tag_definitions_unit.h"

namespace pk {

inline constexpr int kGenreCount = 148;
inline constexpr uint8_t kNoGenre = 255;  // an ID3v1 tag without genre
inline constexpr int kPictureTypeCount = 21;

// The genre names by ID3v1 index 0 to 147.
const std::array<std::string_view, kGenreCount>& genrelist();
// The ID3v2 picture-type names by type 0 to 20.
const std::array<std::string_view, kPictureTypeCount>& picturetypes();
// The picture type's name; "Other" for types above 20.
std::string picturetypetext(uint8_t type);
// Picture type the cover dialog preselects ("Cover (front)" at start).
extern uint8_t lastcovertype;

// "ID3v2.3 (4.00 kB)", "Flac", "-" for tt_unsupported. Decimal point of the C locale in force.
std::string tagtypetext(RTagtyp kind, uint8_t version, int32_t size);
// The genre names sorted by code unit, the list itself unchanged.
std::vector<std::string> sortedgenres();
// Removes characters below 32 (keeping CR and LF when asked), then trims.
std::string cleantext(std::string_view text, bool keepLineBreaks);
// Removes the write protection of a file (on Linux: adds the owner's write bit); errors ignored.
void clearreadonly(const std::string& fileName);

int32_t bytes2int31(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
std::array<uint8_t, 4> int2bytes(uint32_t value);
uint16_t bytes2word(uint8_t high, uint8_t low);
int32_t synchsafe2int(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
std::array<uint8_t, 4> int2synchsafe(uint32_t value);
// Seconds as "mm:ss" (minutes may run past 99), rounded halves to even.
std::string sec2mmss(double seconds);

}  // namespace pk
