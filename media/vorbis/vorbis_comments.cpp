/*
 * Parses a Vorbis comment block from a byte view and composes one from NAME=value entries. Parsing
 * reads the 4-byte little-endian vendor length, skips the vendor string, reads the entry count and
 * then each length-prefixed entry. takeComment keeps an entry only when it has an '=' and a
 * non-empty trimmed name and value. A count or length that runs past the data marks the block
 * incomplete with a problem text rather than failing outright, and entries read before that point
 * stay in the block. Composing writes kVendor followed by the entries unchanged.
 */
#include "media/vorbis/vorbis_comments.h"

#include "platform/encodings.h"
#include "platform/textrules.h"

namespace pk::vorbis {

namespace {

// Reads the first four bytes of `at` with the lowest byte first, so 01 02 00 00 gives 0x0201 =
// 513; the caller must guarantee four bytes.
uint32_t readLittleEndian(std::string_view at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<uint8_t>(at[static_cast<size_t>(i)]);
    }
    return value;
}

void appendLittleEndian(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void stopEarly(CommentBlock& block, std::string problem) {
    block.complete = false;
    block.problem = std::move(problem);
}

void takeComment(CommentBlock& block, std::string_view raw) {
    // Text that is not UTF-8 cannot be decoded and is neither mapped nor kept.
    const std::string text = isValidUtf8(raw) ? std::string(raw) : std::string();
    // Invalid UTF-8 was turned into empty text above, so it has no '=' and is dropped here. Only
    // the first '=' splits, so "A=b=c" gives name A and value "b=c".
    const size_t eq = text.find('=');
    if (eq == std::string::npos) {
        return;
    }
    Comment comment{upperSystem(trim(text.substr(0, eq))), trim(text.substr(eq + 1)),
                    std::string(raw)};
    if (!comment.name.empty() && !comment.value.empty()) {
        block.comments.push_back(std::move(comment));
    }
}

// Reads the announced entries from `pos`; stops early at a bad length or the end of data.
void readEntries(CommentBlock& block, std::string_view data, size_t pos, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        // Written as a difference so pos + 4 cannot overflow; pos never passes data.size() because
        // each step advances only over bytes already checked.
        if (data.size() - pos < 4) {
            return stopEarly(block, "comment " + std::to_string(i) + " beyond block");
        }
        const uint32_t len = readLittleEndian(data.substr(pos));
        // A zero length stops the whole read instead of skipping the entry. `size` below also
        // counts entries that takeComment dropped, since they were read.
        if (len == 0 || len > kMaxCommentLength || len > data.size() - pos - 4) {
            return stopEarly(block, "comment " + std::to_string(i) + " length " +
                                        std::to_string(len) + " invalid");
        }
        takeComment(block, data.substr(pos + 4, len));
        block.size += int64_t{len} + 4;
        pos += 4 + len;
    }
}

}  // namespace

CommentBlock parseCommentBlock(std::string_view data) {
    CommentBlock block;
    if (data.size() < 4) {
        stopEarly(block, "comment block too short");
        return block;
    }
    // Only the low 31 bits of the vendor length are used. The second test ensures four bytes
    // remain for the entry count after the vendor string.
    const uint32_t vendorLen = readLittleEndian(data) & 0x7FFFFFFFu;
    if (vendorLen > data.size() - 4 || data.size() - 4 - vendorLen < 4) {
        stopEarly(block, "vendor string beyond block");
        return block;
    }
    const size_t countPos = 4 + vendorLen;
    const uint32_t count = readLittleEndian(data.substr(countPos));
    // An oversized count rejects the block before any entry is read, so `comments` stays empty.
    if (count > kMaxComments) {
        stopEarly(block, "comment count " + std::to_string(count) + " above " +
                             std::to_string(kMaxComments));
        return block;
    }
    readEntries(block, data, countPos + 4, count);
    return block;
}

std::string composeCommentBlock(const std::vector<std::string>& entries) {
    std::string out;
    appendLittleEndian(out, static_cast<uint32_t>(kVendor.size()));
    out += kVendor;
    appendLittleEndian(out, static_cast<uint32_t>(entries.size()));
    for (const std::string& entry : entries) {
        appendLittleEndian(out, static_cast<uint32_t>(entry.size()));
        out += entry;
    }
    return out;
}

}  // namespace pk::vorbis
