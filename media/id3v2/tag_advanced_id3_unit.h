#pragma once
// TAdvancedID3: ID3v2.2/2.3/2.4 tags at the start of MPEG audio files read into the rich tag
// model, and the model written back as an ID3v2.3 tag through a safe rewrite.
#include <string>

#include "media/tag_advanced_unit.h"

namespace pk {

class TAdvancedID3 : public TAdvancedTagFormat {
  public:
    explicit TAdvancedID3(TAdvancedDatahandler& dataHandler) : TAdvancedTagFormat(dataHandler) {}

    bool loadfromfile_id3v2(const std::string& fileName, RTagtyp tagtyp_, bool readbinaryobjects);
    // `keintag`: removes the tag instead of writing one; `writeunicode`: UTF-16 texts.
    bool savetofile_id3v2(const std::string& fileName, bool keintag,
                          const PcbTagUserProcess& userprocesspointer, bool writeunicode);

    bool load(const std::string& fileName, RTagtyp tagtyp_, bool readbinaryobjects) override;
    bool save(const std::string& fileName, bool keintag, RTagtyp tagtyp_,
              const PcbTagUserProcess& userprocesspointer, bool writeunicode) override;

    // Lays the model out as a tag in the work buffer; the tag's size (0: no frame) or -1 with
    // the error set.
    int64_t createtagbuf(bool writeunicode);
};

}  // namespace pk
