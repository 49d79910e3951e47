/*
 * Opens a file, checks its size and reads the tag header. The stream is left just after the
 * header, where readTagBody continues. tagExtent gives the number of bytes the tag covers at the
 * file's start.
 */
#include "media/id3v2/id3v2_tagfile.h"

#include <algorithm>
#include <array>

#include "media/id3v2/id3v2_messages.h"

namespace pk::id3v2 {

namespace {

constexpr uint8_t kFlagFooter = 0x10;

}  // namespace

bool readTagStart(const std::string& fileName, TagOnDisk& tag, std::string& problem) {
    if (!tag.file.openRead(fileName)) {
        problem = tag.file.error();
        return false;
    }
    tag.fileSize = tag.file.size();
    // The test is <=, so a file of exactly kMinFileSize bytes is refused too.
    if (tag.fileSize <= kMinFileSize) {
        problem = fileName + std::string(id3msg::kTooSmall) + std::string(id3msg::kMinSize);
        return false;
    }
    std::array<uint8_t, kHeaderSize> head{};
    if (!tag.file.readExact(head)) {
        problem = tag.file.error();
        return false;
    }
    // A file without a tag is not a failure: present stays false and the call still returns true.
    tag.present = parseTagHeader(
        std::string_view(reinterpret_cast<const char*>(head.data()), head.size()), tag.header);
    return true;
}

bool readTagBody(TagOnDisk& tag, int64_t length, std::span<uint8_t> buffer, int64_t& got,
                 std::string& problem) {
    // A negative length reads nothing, and a length beyond the buffer is cut to the buffer's size.
    // Callers use got, not the requested length.
    const auto want = static_cast<size_t>(std::clamp<int64_t>(length, 0, int64_t(buffer.size())));
    got = tag.file.readSome(std::span<uint8_t>(buffer.data(), want));
    if (got < 0) {
        problem = tag.file.error();
        return false;
    }
    return true;
}

int64_t tagExtent(const TagHeader& header) {
    // The footer flag counts only from version 4 on. header.size already includes the 10 header
    // bytes, so a size of 2058 with a footer gives 2068.
    const bool footer = header.version >= 4 && (header.flags & kFlagFooter) != 0;
    return header.size + (footer ? int64_t{kHeaderSize} : 0);
}

}  // namespace pk::id3v2
