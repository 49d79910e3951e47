#pragma once
// Texts of the RIFF INFO and MIDI readers, in one place.
#include <string_view>

namespace pk::riffmsg {

// MIDI: file name + " < " + "512" + " (loadfromfile_midi)"
inline constexpr std::string_view kMidiTooSmall = " < ";
inline constexpr std::string_view kMidiMinSize = "512";
inline constexpr std::string_view kSuffixLoadMidi = " (loadfromfile_midi)";

}  // namespace pk::riffmsg
