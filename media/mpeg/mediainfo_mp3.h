#pragma once
// Stream analysis of MPEG audio files by walking their frame headers.
#include <string>

#include "media/filestream.h"
#include "media/mediainfo_definitions_unit.h"

namespace pk {

class TMediaInfoMP3 {
  public:
    // Always true: a failure only ends the walk early (see the walk's rules).
    static bool ReadFrameHeaderMP3(const std::string& Filename, bool doalwaysframescan,
                                   bool donotframescan, const PcbStatus& cb_status,
                                   RHeaderinf& Headerinf);
    // The same on an open stream, whatever its name.
    static bool ReadFrameHeaderMP3(TFileStream& FileStream, bool doalwaysframescan,
                                   bool donotframescan, const PcbStatus& cb_status,
                                   RHeaderinf& Headerinf);
};

}  // namespace pk
