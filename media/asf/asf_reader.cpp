/*
 * Turns a Header Object's raw bytes into an AsfHeader. parse reads the 30-byte prefix, then walk
 * splits the rest into objects for topObject. topObject copies unknown objects whole and decodes
 * File Properties, Content Description, Extended Content Description and the Header Extension.
 * Inside the Header Extension a second walk handles Metadata and Metadata Library the same way.
 * Decoded objects keep only a kind marker at their position, and each decoded kind may appear once
 * in its list. Any failure records an offset and a reason in the caller's AsfParseError.
 */
#include "media/asf/asf_reader.h"

#include <functional>

#include "media/asf/asf_bytes.h"
#include "media/asf/asf_text.h"

namespace pk::asf {

namespace {

using ObjectVisitor =
    std::function<bool(std::string_view guid, ByteReader& body, std::string_view whole)>;

// Only top-level kinds: Metadata and Metadata Library GUIDs are kept unchanged here and decoded
// only inside the Header Extension.
AsfObject::Kind topKind(std::string_view guid) {
    if (guid == kFileProperties)
        return AsfObject::fileProperties;
    if (guid == kContentDescription)
        return AsfObject::contentDescription;
    if (guid == kExtendedContent)
        return AsfObject::extendedContent;
    if (guid == kHeaderExtension)
        return AsfObject::headerExtension;
    return AsfObject::kept;
}

class HeaderParser {
  public:
    HeaderParser(AsfHeader& out, AsfParseError& error) : fOut(out), fError(error) {}

    bool parse(std::string_view header);

  private:
    bool fail(uint64_t offset, const char* reason);
    bool walk(ByteReader& r, const ObjectVisitor& visit, uint64_t& count);
    bool topObject(std::string_view guid, ByteReader& body, std::string_view whole);
    bool extensionObject(std::string_view guid, ByteReader& body, std::string_view whole);
    bool once(const std::vector<AsfObject>& objects, AsfObject::Kind kind, uint64_t at);
    bool fileProperties(ByteReader& body, std::string_view whole);
    bool contentDescription(ByteReader& body);
    bool extendedContent(ByteReader& body);
    bool headerExtension(ByteReader& body);
    bool metadataRecords(ByteReader& body, AsfPlace place);
    void addComputed();

    AsfHeader& fOut;
    AsfParseError& fError;
    bool fSeenFileProperties = false;
};

bool HeaderParser::fail(uint64_t offset, const char* reason) {
    fError.offset = offset;
    fError.reason = reason;
    return false;
}

// Visits objects until the reader is used up; each must have a sane size that fits.
bool HeaderParser::walk(ByteReader& r, const ObjectVisitor& visit, uint64_t& count) {
    count = 0;
    while (r.remaining() > 0) {
        // The object's GUID offset in the file, used in error reports.
        uint64_t start = r.fileOffset();
        // 16 GUID bytes and an 8-byte size must be present.
        if (r.remaining() < kObjectHeaderSize)
            return fail(start, "object header truncated");
        std::string_view guid = r.take(16);
        uint64_t size = r.u64();
        if (size < kObjectHeaderSize)
            return fail(start, "object size too small");
        // Written as a subtraction after the size check, so a huge declared size cannot wrap.
        if (size - kObjectHeaderSize > r.remaining())
            return fail(start, "object size past end");
        // The body reader's base is the body's file offset, so errors inside it report file
        // positions.
        ByteReader body(r.take(size - kObjectHeaderSize), start + kObjectHeaderSize);
        // Reaches back from the GUID over the full size, since GUID, size and body are contiguous;
        // size 104 covers 24 header bytes and an 80-byte body.
        std::string_view whole(guid.data(), static_cast<size_t>(size));
        if (!visit(guid, body, whole))
            return false;
        ++count;
    }
    return true;
}

bool HeaderParser::parse(std::string_view header) {
    ByteReader r(header);
    // The GUID is skipped here, not compared.
    r.skip(16);
    fOut.headerSize = r.u64();
    uint32_t declared = r.u32();
    std::string_view reserved = r.take(2);
    // The size field must equal the bytes given; a header shorter than the prefix also fails here.
    if (!r.ok() || fOut.headerSize != header.size())
        return fail(0, "header size mismatch");
    fOut.reserved1 = reserved[0];
    fOut.reserved2 = reserved[1];
    uint64_t count = 0;
    auto visit = [this](std::string_view g, ByteReader& b, std::string_view w) {
        return topObject(g, b, w);
    };
    if (!walk(r, visit, count))
        return false;
    // Only top-level objects count; offset 24 is where the count field sits.
    if (count != declared)
        return fail(24, "object count mismatch");
    if (!fSeenFileProperties)
        return fail(0, "no file properties object");
    addComputed();
    return true;
}

// Each object we rebuild may stand only once: a writer could not tell which copy to keep.
bool HeaderParser::once(const std::vector<AsfObject>& objects, AsfObject::Kind kind, uint64_t at) {
    for (const AsfObject& object : objects) {
        if (object.kind == kind)
            return fail(at, "object repeated");
    }
    return true;
}

bool HeaderParser::topObject(std::string_view guid, ByteReader& body, std::string_view whole) {
    AsfObject::Kind kind = topKind(guid);
    // The error offset is the object's start, 24 bytes before its body.
    if (kind != AsfObject::kept && !once(fOut.objects, kind, body.fileOffset() - kObjectHeaderSize))
        return false;
    switch (kind) {
        case AsfObject::fileProperties:
            return fileProperties(body, whole);
        case AsfObject::contentDescription:
            return contentDescription(body);
        case AsfObject::extendedContent:
            return extendedContent(body);
        case AsfObject::headerExtension:
            return headerExtension(body);
        default:
            // Kept objects are stored with their GUID and size field, ready to be written back.
            fOut.objects.push_back({AsfObject::kept, std::string(whole)});
            return true;
    }
}

bool HeaderParser::fileProperties(ByteReader& body, std::string_view whole) {
    // whole includes the 24-byte object header, so at least 104 bytes.
    if (whole.size() < kFilePropertiesSize)
        return fail(body.fileOffset(), "file properties object too small");
    fSeenFileProperties = true;
    // The reads below consume 16+8+16+8+8+8+4+8+4 = 80 body bytes, which the size check
    // guarantees, so body stays ok.
    body.skip(16);
    fOut.fileSize = body.u64();
    body.skip(16);  // creation date, packet count
    fOut.playDuration = body.u64();
    body.skip(8);  // send duration
    fOut.preroll = body.u64();
    fOut.flags = body.u32();
    body.skip(8);  // packet sizes
    fOut.maxBitrate = body.u32();
    // Unlike the other decoded objects, this one is stored with its bytes.
    fOut.objects.push_back({AsfObject::fileProperties, std::string(whole)});
    return true;
}

bool HeaderParser::contentDescription(ByteReader& body) {
    static constexpr const char* kNames[] = {"Title", "Author", "Copyright", "Description",
                                             "Rating"};
    uint64_t at = body.fileOffset();
    // Five 16-bit lengths come first, then the five values in the same order.
    uint16_t lengths[5];
    for (uint16_t& len : lengths)
        len = body.u16();
    for (int i = 0; i < 5; ++i) {
        std::string_view value = body.take(lengths[i]);
        if (!body.ok())
            return fail(at, "content description truncated");
        // A zero-length value produces no attribute.
        if (lengths[i] == 0)
            continue;
        fOut.attributes.push_back(
            {AsfPlace::contentDescription, 0, 0, kNames[i], asf_unicode, std::string(value)});
    }
    fOut.objects.push_back({AsfObject::contentDescription, {}});
    return true;
}

bool HeaderParser::extendedContent(ByteReader& body) {
    uint64_t at = body.fileOffset();
    uint16_t count = body.u16();
    // The loop stops at the first failed read; a short record is dropped and the whole object then
    // fails.
    for (uint16_t i = 0; i < count && body.ok(); ++i) {
        AsfAttribute a;
        a.place = AsfPlace::extendedContent;
        // Name length, name bytes, type word, value length, value bytes, in that order.
        a.name = decodeName(body.take(body.u16()));
        a.type = body.u16();
        a.value = std::string(body.take(body.u16()));
        if (body.ok())
            fOut.attributes.push_back(std::move(a));
    }
    if (!body.ok())
        return fail(at, "extended content description truncated");
    fOut.objects.push_back({AsfObject::extendedContent, {}});
    return true;
}

bool HeaderParser::headerExtension(ByteReader& body) {
    uint64_t at = body.fileOffset();
    // 18 bytes are skipped; the 32-bit data size that follows must equal exactly what remains.
    body.skip(18);  // reserved GUID and word
    uint32_t dataSize = body.u32();
    if (!body.ok() || dataSize != body.remaining())
        return fail(at, "header extension size mismatch");
    uint64_t count = 0;
    auto visit = [this](std::string_view g, ByteReader& b, std::string_view w) {
        return extensionObject(g, b, w);
    };
    // The nested count is not compared against anything.
    if (!walk(body, visit, count))
        return false;
    // The extension's marker is added after its nested objects.
    fOut.objects.push_back({AsfObject::headerExtension, {}});
    return true;
}

bool HeaderParser::extensionObject(std::string_view guid, ByteReader& body,
                                   std::string_view whole) {
    AsfObject::Kind kind = guid == kMetadata          ? AsfObject::metadata
                           : guid == kMetadataLibrary ? AsfObject::metadataLibrary
                                                      : AsfObject::kept;
    if (kind == AsfObject::kept) {
        fOut.extensionObjects.push_back({AsfObject::kept, std::string(whole)});
        return true;
    }
    uint64_t at = body.fileOffset() - kObjectHeaderSize;
    AsfPlace place = kind == AsfObject::metadata ? AsfPlace::metadata : AsfPlace::metadataLibrary;
    // once checks only the extension list, so a top-level object of the same GUID does not
    // conflict.
    if (!once(fOut.extensionObjects, kind, at) || !metadataRecords(body, place))
        return false;
    fOut.extensionObjects.push_back({kind, {}});
    return true;
}

// Metadata and Metadata Library records share one layout (the first word is the language
// index, always 0 in the Metadata object).
bool HeaderParser::metadataRecords(ByteReader& body, AsfPlace place) {
    uint64_t at = body.fileOffset();
    // Each record holds language, stream, name length, type and a 32-bit data length, then the
    // name and the data.
    uint16_t count = body.u16();
    for (uint16_t i = 0; i < count && body.ok(); ++i) {
        AsfAttribute a;
        a.place = place;
        a.language = body.u16();
        a.stream = body.u16();
        uint16_t nameLength = body.u16();
        a.type = body.u16();
        uint32_t dataLength = body.u32();
        a.name = decodeName(body.take(nameLength));
        a.value = std::string(body.take(dataLength));
        if (body.ok())
            fOut.attributes.push_back(std::move(a));
    }
    if (!body.ok())
        return fail(at, "metadata records truncated");
    return true;
}

// The values a Windows Media runtime offers beside the stored attributes.
void HeaderParser::addComputed() {
    auto qword = [](uint64_t v) {
        std::string bytes;
        for (int i = 0; i < 8; ++i)
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return bytes;
    };
    // Preroll in milliseconds becomes 100 ns ticks; 30,000,000 ticks with 1,000 ms preroll leaves
    // 20,000,000. A larger preroll gives 0.
    uint64_t prerollTicks = fOut.preroll * 10000;
    uint64_t duration = fOut.playDuration > prerollTicks ? fOut.playDuration - prerollTicks : 0;
    fOut.attributes.push_back({AsfPlace::computed, 0, 0, "Duration", asf_qword, qword(duration)});
    fOut.attributes.push_back(
        {AsfPlace::computed, 0, 0, "Bitrate", asf_dword, qword(fOut.maxBitrate).substr(0, 4)});
    fOut.attributes.push_back(
        {AsfPlace::computed, 0, 0, "FileSize", asf_qword, qword(fOut.fileSize)});
}

}  // namespace

bool readHeaderPrefix(std::string_view prefix, uint64_t& headerSize, AsfParseError& error) {
    ByteReader r(prefix);
    std::string_view guid = r.take(16);
    headerSize = r.u64();
    // The object count and the two reserved bytes are skipped.
    r.skip(6);
    if (!r.ok() || guid != kHeader) {
        error = {0, "no ASF header object"};
        return false;
    }
    // A header smaller than its own 30-byte prefix is rejected; offset 16 is the size field.
    if (headerSize < kHeaderPrefixSize) {
        error = {16, "header size too small"};
        return false;
    }
    return true;
}

bool parseAsfHeader(std::string_view header, AsfHeader& out, AsfParseError& error) {
    // out is cleared first, so after a failure it holds only what was read before the failure.
    out = AsfHeader{};
    HeaderParser parser(out, error);
    return parser.parse(header);
}

}  // namespace pk::asf
