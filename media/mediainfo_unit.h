#pragma once
// Stream analysis: one entry point that picks the analyser by the file name.
#include <string>

#include "media/flac/mediainfo_flac.h"
#include "media/mediainfo_definitions_unit.h"
#include "media/mpeg/mediainfo_mp3.h"
#include "media/riff/mediainfo_wav.h"

namespace pk {

class TMediaInfo {
  public:
    // Clears `Headerinf`, then runs the MPEG, WAV or FLAC analyser; false for other names.
    static bool ReadFrameHeader(const std::string& Filename, bool doalwaysframescan,
                                bool donotframescan, const PcbStatus& cb_status,
                                RHeaderinf& Headerinf);
};

}  // namespace pk
