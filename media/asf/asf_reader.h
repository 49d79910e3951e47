#pragma once
// Reads the Header Object of an ASF file: the objects in it and every attribute of the Content
// Description, Extended Content Description, Metadata and Metadata Library objects.
#include <cstdint>
#include <string_view>

#include "media/asf/asf_format.h"

namespace pk::asf {

// Checks the first 30 bytes of a file and gives the Header Object's size.
bool readHeaderPrefix(std::string_view prefix, uint64_t& headerSize, AsfParseError& error);

// Parses the whole Header Object (`header` holds exactly its bytes). Fails on any object or
// record that does not fit where it stands, so a header is either read completely or not at all.
bool parseAsfHeader(std::string_view header, AsfHeader& out, AsfParseError& error);

}  // namespace pk::asf
