#pragma once
// Small steps every rich tag writer of this folder family shares (ID3v2 and FLAC).
#include <string>
#include <string_view>

#include "media/tag_definitions_unit.h"

namespace pk {

// Trims the thirteen text fields (Track to bpm) in place, as written tags hold them.
void trimtextfields(RAdvancedTags& tags);
// Calls the progress callback, when there is one, with (0, 0, step).
void reportstep(const PcbTagUserProcess& progress, std::string_view step);

}  // namespace pk
