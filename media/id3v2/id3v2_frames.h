#pragma once
// Byte level of ID3v2: the tag header, the frame walk and the undoing of unsynchronisation.
// Nothing here touches files or the tag model; the walk works on the tag's bytes after the
// 10-byte header.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pk::id3v2 {

// Largest tag (header included) that is read into the work buffer.
inline constexpr int64_t kMaxTagSize = 5241857;
inline constexpr size_t kHeaderSize = 10;

inline constexpr uint8_t kFlagUnsynchronised = 0x80;
inline constexpr uint8_t kFlagExtendedHeader = 0x40;
// Version 2.2 uses bit 6 for a compression scheme that was never defined.
inline constexpr uint8_t kFlagV22Compressed = 0x40;

struct TagHeader {
    uint8_t version = 0;
    uint8_t revision = 0;
    uint8_t flags = 0;
    int64_t size = 0;  // synchsafe size + 10, the whole tag
};

// True when `bytes` (at least 10) start with "ID3"; fills the header.
bool parseTagHeader(std::string_view bytes, TagHeader& header);

struct Frame {
    std::string id;      // trimmed, upper case
    uint8_t flags[2]{};  // as stored (version 2.2: none)
    bool compressed = false;
    size_t headerOffset = 0;  // offset of the frame header in the walked bytes
    uint32_t size = 0;        // content size as declared
    std::string content;      // content bytes, per-frame unsynchronisation undone
};

struct FrameWalk {
    std::vector<Frame> frames;
    // False when a frame or the extended header reached beyond the tag, so frames may be
    // missing; such a tag must never be rewritten from what was read.
    bool complete = true;
    std::string problem;  // why the walk stopped early
};

// Walks the frames of the tag body (the bytes after the header, `body` as read). Frames of a
// version 2.4 tag come out in the form version 2.3 gives them (see adaptFrameToV23).
FrameWalk walkFrames(std::string_view body, const TagHeader& header);

// Rewrites the flags and the content prefix of a version 2.4 frame the way version 2.3
// stores them (status and format bits move, the synchsafe data length indicator becomes the
// 2.3 decompressed size or goes); the unsynchronisation is already undone by the walk. The
// content of a frame whose prefix is malformed stays as it is; its flags move all the same.
void adaptFrameToV23(Frame& frame);

// FF 00 becomes FF.
std::string removeUnsynchronisation(std::string_view bytes);

}  // namespace pk::id3v2
