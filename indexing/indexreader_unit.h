#pragma once
// Reads what an index row needs from one media file: the display values of the tags and the
// 17 metadata subfields (tags and stream analysis).
#include <mutex>
#include <string>

#include "indexing/mediaindex_unit.h"
#include "media/mediainfo_definitions_unit.h"
#include "media/tag_advanced_unit.h"
#include "media/tag_simple_unit.h"

namespace pk {

struct RDisplayValues {
    std::string title;
    std::string artist;
    std::string album;
    std::string year;
    std::string genre;
    std::string comment;
    std::string track;
};

class TIndexFileReader {
  public:
    // Reads the tags once and fills both results; false with `error` when a tag cannot be read.
    bool read(const std::string& path, const PcbStatus& aktion, RDisplayValues& display,
              RMediaSubfields& meta, std::string& error);

  private:
    std::mutex flock;
    TSimpleTag fsimple;
    TAdvancedTag fadvanced;
};

// The stream subfields 2 to 7 of an analysis result (empty when the format was not read).
void streamSubfields(const RHeaderinf& info, RMediaSubfields& meta);

}  // namespace pk
