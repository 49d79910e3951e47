#pragma once
// Our stand-in for the Windows Media metadata editor: opens an ASF file, lists its attributes
// (stored ones plus Duration, Bitrate and FileSize from the File Properties object), finds them
// by name without regard to letter case, modifies, adds and deletes them, and writes the header
// back through a safe rewrite on flush. Only a header read completely can be flushed.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "media/asf/asf_format.h"
#include "media/filestream.h"
#include "media/tag_definitions_unit.h"

namespace pk::asf {

class AsfMetadataEditor {
  public:
    // False when the file cannot be read or its header is not read completely; see parseError().
    bool open(const std::string& fileName);
    void close();
    bool isOpen() const { return fOpen; }
    // Rewrites the file when something changed, copying through `buffer`. The bytes after the
    // header are copied unchanged.
    bool flush(std::span<uint8_t> buffer, const PcbTagUserProcess& progress);

    size_t attributeCount() const { return fHeader.attributes.size(); }
    const AsfAttribute& attribute(size_t index) const { return fHeader.attributes[index]; }
    // The first attribute of that name in any stream, letter case ignored.
    std::optional<size_t> indexOf(std::string_view name) const;

    // Changing a computed attribute, or a type that its object cannot hold, fails.
    bool modify(size_t index, uint16_t type, std::string value);
    // Title, Author, Copyright, Description and Rating texts go into the Content Description
    // object, values up to 64 KiB into the Extended Content Description, others into the
    // Metadata Library.
    bool add(std::string_view name, uint16_t type, std::string value);
    bool remove(size_t index);

    const AsfHeader& header() const { return fHeader; }
    const AsfParseError& parseError() const { return fParseError; }
    const std::string& error() const { return fError; }

  private:
    bool fail(std::string reason);
    bool unchangedOnDisk(TFileStream& file);

    std::string fFileName;
    std::string fOriginal;  // the header's bytes as read
    uint64_t fFileLength = 0;
    AsfHeader fHeader;
    AsfParseError fParseError;
    std::string fError;
    bool fOpen = false;
    bool fDirty = false;
};

}  // namespace pk::asf
