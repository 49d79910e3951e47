#pragma once
// Message texts of the Vorbis comment reader; the FLAC writer's own are in
// media/flac/flac_messages.h.
#include <string_view>

namespace pk::vorbismsg {

// file name + " < " + "512", for a file too small to load or save
inline constexpr std::string_view kTooSmall = " < ";
inline constexpr std::string_view kMinSize = "512";
inline constexpr std::string_view kSuffixLoad = " (loadfromfile_vorbis)";

}  // namespace pk::vorbismsg
