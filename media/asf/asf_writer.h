#pragma once
// Builds a Header Object from a parsed header whose attributes may have been changed. Objects we
// do not edit are written back byte for byte; the File Properties object's file size follows the
// new header size.
#include <cstdint>
#include <string>

#include "media/asf/asf_format.h"

namespace pk::asf {

// `tailSize` is the number of bytes that follow the header in the file (Data Object and
// indexes), copied unchanged. Fails when an attribute does not fit its object.
bool buildAsfHeader(const AsfHeader& header, uint64_t tailSize, std::string& out,
                    std::string& error);

}  // namespace pk::asf
