#pragma once
// Stream analysis of FLAC files: STREAMINFO and the position of the first audio frame.
#include <string>

#include "media/filestream.h"
#include "media/mediainfo_definitions_unit.h"

namespace pk {

class TMediaInfoFLAC {
  public:
    // False when the file cannot be read or is shorter than 100 bytes.
    static bool ReadFrameHeaderFLAC(const std::string& Filename, RHeaderinf& Headerinf);
    static bool ReadFrameHeaderFLAC(TFileStream& FileStream, RHeaderinf& Headerinf);
};

}  // namespace pk
