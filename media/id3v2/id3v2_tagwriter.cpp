/*
 * Lays out an ID3v2.3 tag in a caller's buffer. The constructor writes the fixed start of the
 * header, addFrame appends frames behind it, and finish adds the padding and fills in the size
 * bytes. finish must therefore be the last call.
 */
#include "media/id3v2/id3v2_tagwriter.h"

#include <cstring>

#include "media/id3v2/id3v2_bytes.h"
#include "media/id3v2/id3v2_frames.h"

namespace pk::id3v2 {

namespace {

void put(uint8_t* at, std::string_view bytes) {
    std::memcpy(at, bytes.data(), bytes.size());
}

}  // namespace

TagWriter::TagWriter(uint8_t* buffer, size_t capacity)
    : buffer_(buffer), capacity_(capacity), pos_(kHeaderSize) {
    // Identifier, version 3, revision 0 and no flags. Bytes 6 to 9 are left for the size that
    // finish writes.
    put(buffer_, std::string_view("ID3\x03\x00\x00", 6));
}

bool TagWriter::addFrame(std::string_view id, const uint8_t flags[2], std::string_view content,
                         std::string& error) {
    // The frame and the closing padding must both still fit.
    if (content.size() > capacity_ || capacity_ - content.size() < pos_ + 10 + kPaddingSize) {
        error = "TagSize error " + std::string(id);
        return false;
    }
    std::string header(id.substr(0, 4));
    // The id is cut or padded with spaces to 4 bytes. Each frame header is 10 bytes: id,
    // big-endian size, two flag bytes.
    header.resize(4, ' ');
    appendBigEndian(header, static_cast<uint32_t>(content.size()));
    header.push_back(static_cast<char>(flags[0]));
    header.push_back(static_cast<char>(flags[1]));
    put(buffer_ + pos_, header);
    put(buffer_ + pos_ + header.size(), content);
    pos_ += header.size() + content.size();
    ++frames_;
    return true;
}

size_t TagWriter::finish() {
    if (frames_ == 0) {
        return 0;
    }
    std::memset(buffer_ + pos_, 0, kPaddingSize);
    pos_ += kPaddingSize;
    std::string size;
    // The stored size excludes the header. One frame with 20 content bytes brings pos to 40,
    // padding brings it to 81, and 71 is stored synchsafe.
    appendSynchsafe(size, static_cast<uint32_t>(pos_ - kHeaderSize));
    put(buffer_ + 6, size);
    return pos_;
}

}  // namespace pk::id3v2
