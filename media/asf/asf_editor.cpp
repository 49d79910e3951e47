/*
 * Holds one ASF file's parsed header from open to close. open reads the raw header bytes and the
 * file length, parses them into objects and attributes, and keeps the raw bytes for a later
 * comparison. modify, add and remove change only the in-memory attribute list and set fDirty.
 * flush checks that the file still has the same header bytes and length, builds a new header,
 * rewrites the file and parses the new bytes again. Every failing call stores its reason through
 * fail, which returns false so callers can return its result.
 */
#include "media/asf/asf_editor.h"

#include <limits>

#include "media/asf/asf_file.h"
#include "media/asf/asf_reader.h"
#include "media/asf/asf_writer.h"
#include "platform/textrules.h"

namespace pk::asf {

namespace {

// 65535, the largest length a 16-bit length field holds.
constexpr size_t kWordMax = std::numeric_limits<uint16_t>::max();

bool isContentName(std::string_view name) {
    // Compared in upper case, so "title" and "Title" both match.
    std::string upper = upperAscii(name);
    return upper == "TITLE" || upper == "AUTHOR" || upper == "COPYRIGHT" ||
           upper == "DESCRIPTION" || upper == "RATING";
}

bool fitsContentDescription(uint16_t type, const std::string& value) {
    // The Content Description object takes only Unicode values of at most 65535 bytes.
    return type == asf_unicode && value.size() <= kWordMax;
}

// Where a value of this type and size may stand when it cannot stay where it was.
bool fitsExtendedContent(uint16_t type, const std::string& value) {
    // Types 0 to 5 (unicode up to word) fit; asf_guid and any higher type do not, nor do values
    // over 65535 bytes.
    return type <= asf_word && value.size() <= kWordMax;
}

}  // namespace

bool AsfMetadataEditor::fail(std::string reason) {
    fError = std::move(reason);
    return false;
}

bool AsfMetadataEditor::open(const std::string& fileName) {
    // close runs first, so a failed open leaves the editor closed with only the file name and the
    // errors set.
    close();
    fFileName = fileName;
    TFileStream file;
    if (!file.openRead(fileName)) {
        fParseError = {0, file.error()};
        return fail(file.error());
    }
    if (!readHeaderBytes(file, fOriginal, fFileLength, fParseError) ||
        !parseAsfHeader(fOriginal, fHeader, fParseError)) {
        // Cleared so that no half-parsed header is shown after a failure.
        fHeader = AsfHeader{};
        return fail(fParseError.reason);
    }
    fOpen = true;
    return true;
}

void AsfMetadataEditor::close() {
    fOpen = false;
    fDirty = false;
    fHeader = AsfHeader{};
    fOriginal.clear();
    fError.clear();
    fParseError = {};
}

// Linear scan returning the first match, so a later attribute with the same name is never found by
// name.
std::optional<size_t> AsfMetadataEditor::indexOf(std::string_view name) const {
    std::string wanted = upperAscii(name);
    for (size_t i = 0; i < fHeader.attributes.size(); ++i) {
        if (upperAscii(fHeader.attributes[i].name) == wanted)
            return i;
    }
    return std::nullopt;
}

bool AsfMetadataEditor::modify(size_t index, uint16_t type, std::string value) {
    if (!fOpen || index >= fHeader.attributes.size())
        return fail("no such attribute");
    AsfAttribute& a = fHeader.attributes[index];
    if (a.place == AsfPlace::computed)
        return fail("attribute cannot be changed");
    if (a.place == AsfPlace::contentDescription && !fitsContentDescription(type, value))
        return fail("content description holds only texts up to 64 KiB");
    // An Extended Content attribute given a type or size it cannot hold moves to the Metadata
    // Library instead of failing. A Content Description attribute fails instead.
    if (a.place == AsfPlace::extendedContent && !fitsExtendedContent(type, value)) {
        a.place = AsfPlace::metadataLibrary;
    }
    // Metadata and Metadata Library attributes take any type and size here.
    a.type = type;
    a.value = std::move(value);
    fDirty = true;
    return true;
}

bool AsfMetadataEditor::add(std::string_view name, uint16_t type, std::string value) {
    if (!fOpen)
        return fail("not open");
    AsfAttribute a;
    a.name = std::string(name);
    a.type = type;
    // Only Unicode values under those five names go to Content Description; a Title of another
    // type falls through to the two rules below.
    if (type == asf_unicode && isContentName(name)) {
        if (!fitsContentDescription(type, value))
            return fail("content description holds only texts up to 64 KiB");
        a.place = AsfPlace::contentDescription;
    } else if (fitsExtendedContent(type, value)) {
        a.place = AsfPlace::extendedContent;
    } else {
        a.place = AsfPlace::metadataLibrary;
    }
    a.value = std::move(value);
    // Appended even when an attribute of that name exists; indexOf still finds the older one.
    fHeader.attributes.push_back(std::move(a));
    fDirty = true;
    return true;
}

bool AsfMetadataEditor::remove(size_t index) {
    if (!fOpen || index >= fHeader.attributes.size())
        return fail("no such attribute");
    if (fHeader.attributes[index].place == AsfPlace::computed) {
        return fail("attribute cannot be changed");
    }
    // Later attributes shift down one index, so indexes kept by callers go stale.
    fHeader.attributes.erase(fHeader.attributes.begin() + static_cast<ptrdiff_t>(index));
    fDirty = true;
    return true;
}

// Another program may have changed the file since it was opened; its header must still be
// the one we parsed, or our header would not fit the data behind it.
bool AsfMetadataEditor::unchangedOnDisk(TFileStream& file) {
    std::string current;
    uint64_t length = 0;
    AsfParseError ignored;
    // Compares the whole stored header and the file length; the parse error is dropped because
    // flush reports its own reason.
    return readHeaderBytes(file, current, length, ignored) && current == fOriginal &&
           length == fFileLength;
}

bool AsfMetadataEditor::flush(std::span<uint8_t> buffer, const PcbTagUserProcess& progress) {
    if (!fOpen)
        return fail("not open");
    // A clean editor succeeds without opening the file.
    if (!fDirty)
        return true;
    TFileStream file;
    if (!file.openRead(fFileName))
        return fail(file.error());
    if (!unchangedOnDisk(file))
        return fail("file changed since it was opened");
    std::string header, error;
    // fFileLength minus the old header size is the byte count that follows the header, e.g. 10,000
    // - 500 = 9,500.
    if (!buildAsfHeader(fHeader, fFileLength - fOriginal.size(), header, error) ||
        !rewriteHeader(fFileName, file, fOriginal.size(), header, buffer, progress, error)) {
        return fail(error);
    }
    // Old length minus old header plus new header: 10,000 - 500 + 620 = 10,120.
    fFileLength = fFileLength - fOriginal.size() + header.size();
    fOriginal = std::move(header);
    fDirty = false;
    // Reading back what was written keeps object list and attributes in step with the file.
    return parseAsfHeader(fOriginal, fHeader, fParseError) || fail(fParseError.reason);
}

}  // namespace pk::asf
