#pragma once
// RIFF INFO of WAVE files, read into the rich tag model. Read only.
#include <string>

#include "media/tag_advanced_unit.h"

namespace pk {

class TAdvancedWav : public TAdvancedTagFormat {
  public:
    using TAdvancedTagFormat::TAdvancedTagFormat;

    // True also for files that are not RIFF/WAVE or have no LIST chunk (nothing read).
    bool loadfromfile_wav(const std::string& fileName, RTagtyp tagtyp_);

    bool load(const std::string& fileName, RTagtyp tagtyp_, bool) override {
        return loadfromfile_wav(fileName, tagtyp_);
    }

  private:
    // Offset and length of the first LIST chunk; false on a malformed chunk before it.
    bool findListChunk(TFileStream& file, int64_t fileSize, int64_t& offset, uint32_t& length);
    void readInfo(size_t dataLength);
};

}  // namespace pk
