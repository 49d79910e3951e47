#pragma once
// WMA and WMV tags: the attributes of an ASF header mapped to the rich tag model.
#include <string>

#include "media/asf/asf_editor.h"
#include "media/tag_advanced_unit.h"

namespace pk {

class TAdvancedWMA : public TAdvancedTagFormat {
  public:
    explicit TAdvancedWMA(TAdvancedDatahandler& dataHandler);
    ~TAdvancedWMA() override;

    bool loadfromfile_wma(const std::string& fileName, RTagtyp tagtyp_);
    // `keintag` has no effect of its own: removal saves an emptied model.
    bool savetofile_wma(const std::string& fileName, bool keintag,
                        const PcbTagUserProcess& userprocesspointer = {});

    bool load(const std::string& fileName, RTagtyp tagtyp_, bool readbinaryobjects) override;
    bool save(const std::string& fileName, bool keintag, RTagtyp tagtyp_,
              const PcbTagUserProcess& userprocesspointer, bool writeunicode) override;

  private:
    bool openFailed(const std::string& fileName, std::string_view suffix);
    void mapAttribute(const asf::AsfAttribute& attribute, uint32_t& primarySeen);
    bool writeTexts();
    bool writeText(std::string_view name, std::string_view spelling, const std::string& value);
    bool writeTrack();
    bool writeSharedRating();
    bool writeDword(std::string_view name, std::string_view spelling, uint32_t value);
    bool removeAll(std::string_view name);
    bool removeDuplicates(std::string_view name);

    asf::AsfMetadataEditor fWMMetadataEditor;
};

}  // namespace pk
