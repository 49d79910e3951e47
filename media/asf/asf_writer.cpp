/*
 * Serializes an ASF Header Object from a parsed AsfHeader, regenerating the objects that carry
 * attributes from its attribute list and copying every other object's stored bytes. HeaderBuilder
 * walks the top-level objects in their original order and rebuilds Content Description, Extended
 * Content Description and the Header Extension, with Metadata and Metadata Library inside it,
 * where they stood. It then appends any of these that the original lacked but the attributes need.
 * It counts the top-level objects it writes and remembers where the File Properties object landed,
 * so build can patch the file size once the final header length is known. A builder only
 * accumulates into its body and counters, so it serves a single build call, which buildAsfHeader
 * makes on a fresh one.
 */
#include "media/asf/asf_writer.h"

#include <limits>

#include "media/asf/asf_bytes.h"
#include "media/asf/asf_text.h"
#include "platform/textrules.h"

namespace pk::asf {

namespace {

// Largest values of the 16- and 32-bit length and count fields; a longer name, value or list fails
// the build instead of being truncated by the casts below.
constexpr uint64_t kWordMax = std::numeric_limits<uint16_t>::max();
constexpr uint64_t kDwordMax = std::numeric_limits<uint32_t>::max();
// The five Content Description fields in the order their length words and texts are stored;
// attribute names are matched against these in upper case.
constexpr const char* kContentNames[] = {"TITLE", "AUTHOR", "COPYRIGHT", "DESCRIPTION", "RATING"};

// The size field adds kObjectHeaderSize to the body length, so it covers the whole object and not
// just the body.
std::string wrapObject(std::string_view guid, std::string_view body) {
    std::string object(guid);
    putU64(object, kObjectHeaderSize + body.size());
    object.append(body);
    return object;
}

class HeaderBuilder {
  public:
    explicit HeaderBuilder(const AsfHeader& header) : fHeader(header) {}

    bool build(uint64_t tailSize, std::string& out, std::string& error);

  private:
    bool fail(const std::string& reason);
    bool has(AsfPlace place) const;
    bool hasExtensionAttributes() const;
    bool topObject(const AsfObject& object);
    bool contentDescription();
    bool extendedContent();
    bool headerExtension();
    bool metadataObject(AsfPlace place, std::string& dest);
    bool recordsObject(std::string_view guid, uint64_t count, std::string_view records,
                       std::string& dest);

    // Held by reference, so the header must outlive the builder.
    const AsfHeader& fHeader;
    // The top-level objects that follow the header prefix, in write order.
    std::string fBody;
    // Number of top-level objects in fBody, written into the header's object count; objects nested
    // in the Header Extension are not counted.
    uint32_t fCount = 0;
    // Offset of the File Properties object within fBody; npos at the end means the header had
    // none, and build fails.
    size_t fFilePropertiesPos = std::string::npos;
    // Set when the original header held the object, so build does not append a second one after
    // the walk.
    bool fWroteContent = false, fWroteExtended = false, fWroteExtension = false;
    // Reason for the failure, handed to build's caller.
    std::string fError;
};

bool HeaderBuilder::fail(const std::string& reason) {
    fError = reason;
    return false;
}

bool HeaderBuilder::has(AsfPlace place) const {
    for (const AsfAttribute& a : fHeader.attributes) {
        if (a.place == place)
            return true;
    }
    return false;
}

bool HeaderBuilder::hasExtensionAttributes() const {
    return has(AsfPlace::metadata) || has(AsfPlace::metadataLibrary);
}

bool HeaderBuilder::build(uint64_t tailSize, std::string& out, std::string& error) {
    // The && short-circuits, so after the first failure no further object is built and fError
    // keeps that failure's reason.
    bool ok = true;
    for (const AsfObject& object : fHeader.objects)
        ok = ok && topObject(object);
    // Objects missing from the original header are appended after all copied ones; the Header
    // Extension only when Metadata or Metadata Library attributes need it.
    if (ok && !fWroteContent)
        ok = contentDescription();
    if (ok && !fWroteExtended)
        ok = extendedContent();
    if (ok && !fWroteExtension && hasExtensionAttributes())
        ok = headerExtension();
    // A header without File Properties is refused even when every object built.
    if (!ok || fFilePropertiesPos == std::string::npos) {
        error = ok ? "no file properties object" : fError;
        return false;
    }
    // The prefix: header GUID, total size including the prefix, object count, then the two
    // reserved bytes copied from the original.
    out.assign(kHeader);
    putU64(out, kHeaderPrefixSize + fBody.size());
    putU32(out, fCount);
    out.push_back(fHeader.reserved1);
    out.push_back(fHeader.reserved2);
    out.append(fBody);
    // The new file size is the rebuilt header plus the unchanged tail: a 5,000-byte header with a
    // 1,000,000-byte tail stores 1,005,000. The field's offset is the prefix size, plus the
    // object's offset in fBody, plus the field's position inside the object. With the broadcast
    // flag set, the copied value stays.
    if ((fHeader.flags & kBroadcastFlag) == 0) {
        patchU64(out, kHeaderPrefixSize + fFilePropertiesPos + kFileSizeFieldPos,
                 out.size() + tailSize);
    }
    return true;
}

bool HeaderBuilder::topObject(const AsfObject& object) {
    switch (object.kind) {
        case AsfObject::fileProperties:
            // Only the position is recorded; the object's bytes fall through to be copied
            // unchanged and counted.
            fFilePropertiesPos = fBody.size();
            break;
        case AsfObject::contentDescription:
            // The flag is set before building, so build does not try the object a second time.
            fWroteContent = true;
            return contentDescription();
        case AsfObject::extendedContent:
            fWroteExtended = true;
            return extendedContent();
        case AsfObject::headerExtension:
            fWroteExtension = true;
            return headerExtension();
        // Any other object, known or not, is copied byte for byte.
        default:
            break;
    }
    fBody.append(object.bytes);
    ++fCount;
    return true;
}

// An object left without attributes is dropped.
bool HeaderBuilder::contentDescription() {
    // For each field the last matching attribute wins, because the inner loop keeps overwriting
    // value; a field without an attribute gets a zero length.
    std::string lengths, texts;
    for (const char* field : kContentNames) {
        std::string_view value;
        for (const AsfAttribute& a : fHeader.attributes) {
            if (a.place == AsfPlace::contentDescription && upperAscii(a.name) == field) {
                value = a.value;
            }
        }
        // Each field's byte length must fit its 16-bit length word.
        if (value.size() > kWordMax)
            return fail(std::string(field) + " too long");
        putU16(lengths, static_cast<uint16_t>(value.size()));
        texts.append(value);
    }
    // When all five values are empty, nothing is written and fCount stays as it was, so the object
    // disappears from the header.
    if (texts.empty())
        return true;
    fBody.append(wrapObject(kContentDescription, lengths + texts));
    ++fCount;
    return true;
}

bool HeaderBuilder::extendedContent() {
    std::string records, name;
    uint64_t count = 0;
    for (const AsfAttribute& a : fHeader.attributes) {
        if (a.place != AsfPlace::extendedContent)
            continue;
        // The name is re-encoded with its terminator on every write, while the value's bytes are
        // appended as they are.
        name = encodeText(a.name);
        if (name.size() > kWordMax || a.value.size() > kWordMax)
            return fail(a.name + " too long");
        // Record layout: name length, name, data type, value length, value, with both lengths
        // 16-bit.
        putU16(records, static_cast<uint16_t>(name.size()));
        records.append(name);
        putU16(records, a.type);
        putU16(records, static_cast<uint16_t>(a.value.size()));
        records.append(a.value);
        ++count;
    }
    // recordsObject writes nothing for zero records; comparing sizes tells whether a top-level
    // object was added and must be counted.
    size_t before = fBody.size();
    if (!recordsObject(kExtendedContent, count, records, fBody))
        return false;
    if (fBody.size() != before)
        ++fCount;
    return true;
}

bool HeaderBuilder::metadataObject(AsfPlace place, std::string& dest) {
    std::string records, name;
    uint64_t count = 0;
    for (const AsfAttribute& a : fHeader.attributes) {
        if (a.place != place)
            continue;
        // Metadata records allow a 32-bit value length but keep a 16-bit name length.
        name = encodeText(a.name);
        if (name.size() > kWordMax || a.value.size() > kDwordMax)
            return fail(a.name + " too long");
        // Record layout: language index, stream number, name length, data type, value length, then
        // name and value; unlike extended content, both lengths come before the texts.
        putU16(records, a.language);
        putU16(records, a.stream);
        putU16(records, static_cast<uint16_t>(name.size()));
        putU16(records, a.type);
        putU32(records, static_cast<uint32_t>(a.value.size()));
        records.append(name);
        records.append(a.value);
        ++count;
    }
    // Written into dest, the Header Extension's object buffer, so fCount is left alone.
    return recordsObject(place == AsfPlace::metadata ? kMetadata : kMetadataLibrary, count, records,
                         dest);
}

// An object of counted records; none at all leaves the object out.
bool HeaderBuilder::recordsObject(std::string_view guid, uint64_t count, std::string_view records,
                                  std::string& dest) {
    if (count == 0)
        return true;
    // The record count is a 16-bit word, so 65,536 or more attributes in one object fail.
    if (count > kWordMax)
        return fail("too many attributes");
    std::string body;
    putU16(body, static_cast<uint16_t>(count));
    body.append(records);
    dest.append(wrapObject(guid, body));
    return true;
}

bool HeaderBuilder::headerExtension() {
    std::string objects;
    bool wroteMetadata = false, wroteLibrary = false;
    bool ok = true;
    // Other extension objects are copied in place; Metadata and Metadata Library are rebuilt where
    // they stood, and an emptied one vanishes because recordsObject writes nothing for it.
    for (const AsfObject& object : fHeader.extensionObjects) {
        if (object.kind == AsfObject::metadata) {
            wroteMetadata = true;
            ok = ok && metadataObject(AsfPlace::metadata, objects);
        } else if (object.kind == AsfObject::metadataLibrary) {
            wroteLibrary = true;
            ok = ok && metadataObject(AsfPlace::metadataLibrary, objects);
        } else {
            objects.append(object.bytes);
        }
    }
    // Metadata and Metadata Library objects that the original lacked are added after the
    // extension's other objects.
    if (ok && !wroteMetadata)
        ok = metadataObject(AsfPlace::metadata, objects);
    if (ok && !wroteLibrary)
        ok = metadataObject(AsfPlace::metadataLibrary, objects);
    if (!ok)
        return false;
    // The extension's data size field is 32-bit.
    if (objects.size() > kDwordMax)
        return fail("header extension too large");
    // The extension body: the reserved bytes and word, the 32-bit data size, then the nested
    // objects.
    std::string body(kExtensionReserved);
    putU16(body, 6);
    putU32(body, static_cast<uint32_t>(objects.size()));
    // An existing Header Extension is always rewritten, even when it ends up holding no nested
    // objects.
    fBody.append(wrapObject(kHeaderExtension, body + objects));
    ++fCount;
    return true;
}

}  // namespace

bool buildAsfHeader(const AsfHeader& header, uint64_t tailSize, std::string& out,
                    std::string& error) {
    // A fresh builder per call, since a builder's body and counters only grow.
    HeaderBuilder builder(header);
    return builder.build(tailSize, out, error);
}

}  // namespace pk::asf
