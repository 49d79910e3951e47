#pragma once
// Text meta events at the start of a Standard MIDI File, read into the rich tag model.
#include <cstddef>
#include <string>

#include "media/tag_advanced_unit.h"

namespace pk {

class TAdvancedMIDI : public TAdvancedTagFormat {
  public:
    using TAdvancedTagFormat::TAdvancedTagFormat;

    bool loadfromfile_midi(const std::string& fileName, RTagtyp tagtyp_);

    bool load(const std::string& fileName, RTagtyp tagtyp_, bool) override {
        return loadfromfile_midi(fileName, tagtyp_);
    }

  private:
    void readChunks(size_t bufferLength);
    void readTrackEvents(size_t pos, size_t end);
};

}  // namespace pk
