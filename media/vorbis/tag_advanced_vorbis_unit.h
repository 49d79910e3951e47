#pragma once
// TAdvancedVORBIS: Vorbis comments of Ogg Vorbis and FLAC files (with FLAC PICTURE blocks) read
// into the rich tag model; FLAC metadata rewritten through a safe rewrite.
#include <cstdint>
#include <string>
#include <vector>

#include "media/tag_advanced_unit.h"

namespace pk {

// Where a PICTURE block's data stand in the work buffer.
struct RFlacCoverFrame {
    int32_t offset = 0;
    int32_t len = 0;
};
using RFlacCoverFrames = std::vector<RFlacCoverFrame>;

class TAdvancedVORBIS : public TAdvancedTagFormat {
  public:
    explicit TAdvancedVORBIS(TAdvancedDatahandler& dataHandler) : TAdvancedTagFormat(dataHandler) {}

    // `tagtyp_`: tt_vorbis for Ogg, tt_flac for FLAC.
    bool loadfromfile_vorbis(const std::string& fileName, RTagtyp tagtyp_);
    // FLAC only; `keintag` has no effect of its own (removal saves an emptied model).
    bool savetofile_vorbis(const std::string& fileName, bool keintag, RTagtyp tagtyp_,
                           const PcbTagUserProcess& userprocesspointer);

    bool load(const std::string& fileName, RTagtyp tagtyp_, bool readbinaryobjects) override;
    bool save(const std::string& fileName, bool keintag, RTagtyp tagtyp_,
              const PcbTagUserProcess& userprocesspointer, bool writeunicode) override;

  private:
    bool loadogg(TFileStream& file);
    bool loadflac(TFileStream& file, int64_t limit);
    bool readblockdata(TFileStream& file, int64_t offset, int64_t length, int64_t limit);
    void takecomments(int64_t offset, int64_t length);
    void takepictures(const RFlacCoverFrames& frames, int64_t length);
};

}  // namespace pk
