#pragma once
// The system's own private frame: owner word KLANGOR, then rating and groups, each behind the
// separator character U+00A1.
#include <string>

#include "media/tag_definitions_unit.h"
#include "media/textencoding_unit.h"

namespace pk::id3v2 {

inline constexpr std::string_view kPrivateOwner = "KLANGOR";

// Reads rating and groups from the frame's decoded text; false when it is not ours.
bool mapPrivateFrame(const std::string& text, RAdvancedTags& tags);
// The frame's content: a zero byte and the low bytes of the text.
TBytes composePrivateFrame(const RAdvancedTags& tags);

}  // namespace pk::id3v2
