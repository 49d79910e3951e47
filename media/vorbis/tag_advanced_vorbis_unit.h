#pragma once
// TAdvancedVORBIS: Vorbis comments of Ogg Vorbis and FLAC files read into the rich tag model,
// and written back into FLAC files. The Ogg side is here; the FLAC side (block list, PICTURE
// blocks, the rewrite) is in media/flac/flac_tag.h.
#include <string>

#include "media/filestream.h"
#include "media/tag_advanced_unit.h"

namespace pk {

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
};

}  // namespace pk
