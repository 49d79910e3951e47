#pragma once
// The parts of an ASF (Windows Media) header that attribute editing needs: object GUIDs, value
// types, and the header as a list of objects plus the attributes found in them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pk::asf {

// Object GUIDs as stored in files (first three fields little-endian).
inline constexpr std::string_view kHeader{
    "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16};
inline constexpr std::string_view kFileProperties{
    "\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65", 16};
inline constexpr std::string_view kContentDescription{
    "\x33\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16};
inline constexpr std::string_view kExtendedContent{
    "\x40\xA4\xD0\xD2\x07\xE3\xD2\x11\x97\xF0\x00\xA0\xC9\x5E\xA8\x50", 16};
inline constexpr std::string_view kHeaderExtension{
    "\xB5\x03\xBF\x5F\x2E\xA9\xCF\x11\x8E\xE3\x00\xC0\x0C\x20\x53\x65", 16};
inline constexpr std::string_view kExtensionReserved{
    "\x11\xD2\xD3\xAB\xBA\xA9\xCF\x11\x8E\xE6\x00\xC0\x0C\x20\x53\x65", 16};
inline constexpr std::string_view kMetadata{
    "\xEA\xCB\xF8\xC5\xAF\x5B\x77\x48\x84\x67\xAA\x8C\x44\xFA\x4C\xCA", 16};
inline constexpr std::string_view kMetadataLibrary{
    "\x94\x1C\x23\x44\x98\x94\xD1\x49\xA1\x41\x1D\x13\x4E\x45\x70\x54", 16};
inline constexpr std::string_view kData{
    "\x36\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16};

inline constexpr uint64_t kObjectHeaderSize = 24;  // GUID + 64-bit size
inline constexpr uint64_t kHeaderPrefixSize = 30;  // + object count + two reserved bytes
inline constexpr uint64_t kFilePropertiesSize = 104;
inline constexpr size_t kFileSizeFieldPos = 40;  // inside the File Properties object
inline constexpr uint32_t kBroadcastFlag = 1;

// Attribute value types as the format numbers them.
enum AsfType : uint16_t {
    asf_unicode = 0,
    asf_bytes = 1,
    asf_bool = 2,
    asf_dword = 3,
    asf_qword = 4,
    asf_word = 5,
    asf_guid = 6,
};

// Where an attribute is stored; `computed` ones come from the File Properties object and are
// shown but never written.
enum class AsfPlace { contentDescription, extendedContent, metadata, metadataLibrary, computed };

struct AsfAttribute {
    AsfPlace place = AsfPlace::extendedContent;
    uint16_t language = 0;
    uint16_t stream = 0;
    std::string name;  // UTF-8, without terminator
    uint16_t type = asf_unicode;
    std::string value;  // the stored bytes (texts UTF-16LE with terminator)
};

// One object of the header (or of the Header Extension). Objects whose content we rebuild keep
// only their kind; all others keep their bytes and are written back unchanged.
struct AsfObject {
    enum Kind {
        kept,
        fileProperties,
        contentDescription,
        extendedContent,
        headerExtension,
        metadata,
        metadataLibrary
    };
    Kind kind = kept;
    std::string bytes;  // whole object for kept and fileProperties
};

struct AsfHeader {
    uint64_t headerSize = 0;  // size of the Header Object as read
    char reserved1 = 1;
    char reserved2 = 2;
    std::vector<AsfObject> objects;
    std::vector<AsfObject> extensionObjects;  // inside the Header Extension, when present
    std::vector<AsfAttribute> attributes;
    // From the File Properties object.
    uint64_t fileSize = 0;
    uint64_t playDuration = 0;  // 100 ns units
    uint64_t preroll = 0;       // milliseconds
    uint32_t flags = 0;
    uint32_t maxBitrate = 0;
};

// Where and why reading stopped.
struct AsfParseError {
    uint64_t offset = 0;
    std::string reason;
};

}  // namespace pk::asf
