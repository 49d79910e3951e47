#pragma once
// One factory per tag format, each defined in its format's folder; the rows of the family
// table (media/tag_families.cpp) name them, and TAdvancedTag creates one format object per row
// through them. A factory that gives nullptr leaves that family unserved.
#include <memory>

#include "media/tag_advanced_unit.h"

namespace pk {

std::unique_ptr<TAdvancedTagFormat> createTagID3(TAdvancedDatahandler& dataHandler);
std::unique_ptr<TAdvancedTagFormat> createTagVorbis(TAdvancedDatahandler& dataHandler);
std::unique_ptr<TAdvancedTagFormat> createTagWav(TAdvancedDatahandler& dataHandler);
std::unique_ptr<TAdvancedTagFormat> createTagMIDI(TAdvancedDatahandler& dataHandler);
std::unique_ptr<TAdvancedTagFormat> createTagWMA(TAdvancedDatahandler& dataHandler);

}  // namespace pk
