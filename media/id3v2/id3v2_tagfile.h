#pragma once
// The tag at the start of a file as the reader and the writer both see it.
#include <cstdint>
#include <string>

#include "media/filestream.h"
#include "media/id3v2/id3v2_frames.h"
#include "media/textencoding_unit.h"

namespace pk::id3v2 {

// Files of this size or less are refused.
inline constexpr int64_t kMinFileSize = 512;

struct TagOnDisk {
    TFileStream file;
    int64_t fileSize = 0;
    bool present = false;
    TagHeader header;
};

// Opens the file and reads the 10-byte header; false (message in `problem`) when the file
// cannot be read or is too small.
bool readTagStart(const std::string& fileName, TagOnDisk& tag, std::string& problem);
// Reads up to `length` bytes after the header into `buffer`; `got` the count read.
bool readTagBody(TagOnDisk& tag, int64_t length, std::span<uint8_t> buffer, int64_t& got,
                 std::string& problem);
// Bytes the tag occupies in the file: header, body and a version 2.4 footer.
int64_t tagExtent(const TagHeader& header);

}  // namespace pk::id3v2
