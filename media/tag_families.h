#pragma once
// The table of tag families: for each, the files it serves (by the extension lists of
// media/filetype_unit.h), the factory of its format object, the tag kind that object reads and
// writes, and what the family supports. TAdvancedTag takes every decision about a file's rich
// tag from this table, so a family is added or changed in its row alone.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "media/tag_advanced_unit.h"

namespace pk {

// One of the factories of media/tag_formats.h.
using TagFormatFactory = std::unique_ptr<TAdvancedTagFormat> (*)(TAdvancedDatahandler&);

struct RTagFamily {
    std::string_view name;
    // The lists whose files the family serves; places left over stay nullptr. The lists are
    // read at each match, so the catalogue may be reset at any time.
    std::array<const std::string*, 3> lists{};
    TagFormatFactory create = nullptr;
    RTagtyp kind = tt_unsupported;
    RTagSupport support;
};

// Every family, in the order a file is matched; no two of them share an extension.
std::span<const RTagFamily> tagfamilies();
// The family serving the file, nullptr for none (AIFF files have only the simple tag).
const RTagFamily* tagfamilyof(std::string_view fileName);

}  // namespace pk
