#pragma once
// Stream analysis of WAV files: the RIFF "fmt " chunk and the position of the sample data.
#include <string>

#include "media/filestream.h"
#include "media/mediainfo_definitions_unit.h"

namespace pk {

class TMediaInfoWAV {
  public:
    // False for an empty name, a file that cannot be read or one shorter than 100 bytes.
    static bool ReadFrameHeaderWAV(const std::string& Filename, RHeaderinf& Headerinf);
    static bool ReadFrameHeaderWAV(TFileStream& FileStream, RHeaderinf& Headerinf);
};

}  // namespace pk
