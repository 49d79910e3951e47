#pragma once
// Reading an ASF file's Header Object and replacing it, with the rest of the file copied as is.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "media/asf/asf_format.h"
#include "media/filestream.h"
#include "media/tag_definitions_unit.h"

namespace pk::asf {

// Reads the Header Object's bytes (never more than the file holds) and the file's length.
bool readHeaderBytes(TFileStream& file, std::string& header, uint64_t& fileLength,
                     AsfParseError& error);

// Writes `newHeader` followed by everything after the first `oldHeaderSize` bytes of `source`
// into a temporary file that then replaces `fileName`.
bool rewriteHeader(const std::string& fileName, TFileStream& source, uint64_t oldHeaderSize,
                   std::string_view newHeader, std::span<uint8_t> buffer,
                   const PcbTagUserProcess& progress, std::string& error);

}  // namespace pk::asf
