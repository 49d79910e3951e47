/*
 * Parses the bytes of an ID3v2 tag into frames. parseTagHeader reads the 10-byte header.
 * walkFrames undoes whole-tag unsynchronisation up to version 2.3, skips any extended header and
 * calls nextFrame until it stops. A Cursor holds the body, the header and the position throughout.
 * Version 2.4 frames get their per-frame unsynchronisation undone and are reshaped by
 * adaptFrameToV23, so every frame comes out with 2.3-style flags and prefix.
 */
#include "media/id3v2/id3v2_frames.h"

#include "media/id3v2/id3v2_bytes.h"

namespace pk::id3v2 {

namespace {

struct Cursor {
    std::string_view bytes;
    const TagHeader& header;
    size_t pos = 0;
};

// Version 2.2 frame headers hold a 3-byte id and a 3-byte size; later versions hold a 4-byte id, a
// 4-byte size and 2 flag bytes.
size_t frameHeaderSize(uint8_t version) {
    return version == 2 ? 6 : 10;
}

std::string frameId(std::string_view raw) {
    size_t b = 0;
    size_t e = raw.size();
    // Bytes up to 32, such as spaces, control bytes and zero padding, are trimmed from both ends.
    // An id made only of padding becomes empty, and that ends the walk.
    while (b < e && static_cast<uint8_t>(raw[b]) <= 32) {
        ++b;
    }
    while (e > b && static_cast<uint8_t>(raw[e - 1]) <= 32) {
        --e;
    }
    std::string id(raw.substr(b, e - b));
    for (char& c : id) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return id;
}

uint32_t frameSize(std::string_view at, uint8_t version) {
    if (version == 2) {
        return readBigEndian(at.substr(3, 3));
    }
    if (version >= 4) {
        // Example: 00 00 02 01 read synchsafe is 2*128 + 1 = 257.
        return readSynchsafe(at.substr(4, 4));
    }
    // The top bit is masked off so the size fits in 31 bits.
    return readBigEndian(at.substr(4, 4)) & 0x7FFFFFFFu;
}

bool isCompressedOrEncrypted(const uint8_t flags[2], uint8_t version) {
    if (version == 2) {
        return false;
    }
    // Version 2.3 keeps compression and encryption in bits 7 and 6, version 2.4 in bits 3 and 2.
    const uint8_t mask = version == 3 ? 0xC0 : 0x0C;
    return (flags[1] & mask) != 0;
}

void stopEarly(FrameWalk& walk, std::string problem) {
    walk.complete = false;
    walk.problem = std::move(problem);
}

// Skips the extended header of versions 2.3 and 2.4; false when it does not fit the tag.
bool skipExtendedHeader(Cursor& cur, FrameWalk& walk) {
    if (cur.header.version < 3 || (cur.header.flags & kFlagExtendedHeader) == 0) {
        return true;
    }
    if (cur.bytes.size() < 4) {
        stopEarly(walk, "extended header beyond tag");
        return false;
    }
    const std::string_view sizeBytes = cur.bytes.substr(0, 4);
    // 2.3 counts the bytes after the size field, 2.4 the whole extended header (synchsafe).
    const uint64_t skip = cur.header.version == 3 ? uint64_t{readBigEndian(sizeBytes)} + 4
                                                  : uint64_t{readSynchsafe(sizeBytes)};
    if (skip < 6 || skip > cur.bytes.size()) {
        stopEarly(walk, "extended header size " + std::to_string(skip) + " invalid");
        return false;
    }
    // Frames then start right after the extended header.
    cur.pos = static_cast<size_t>(skip);
    return true;
}

std::string frameContent(std::string_view raw, const Frame& frame, const TagHeader& header) {
    // Version 2.4 marks unsynchronisation per frame (format bit 0x02) or for the whole tag.
    // Earlier versions had it undone over the whole body in walkFrames, so it is never undone
    // twice.
    const bool unsync = header.version >= 4 &&
                        ((frame.flags[1] & 0x02) != 0 || (header.flags & kFlagUnsynchronised) != 0);
    return unsync ? removeUnsynchronisation(raw) : std::string(raw);
}

// Reads the frame at the cursor; false at the end of the frames (padding, end, or a frame
// that reaches beyond the tag, which also marks the walk incomplete).
bool nextFrame(Cursor& cur, FrameWalk& walk) {
    const uint8_t version = cur.header.version;
    const size_t hdr = frameHeaderSize(version);
    if (cur.bytes.size() - cur.pos < hdr) {
        return false;
    }
    const std::string_view at = cur.bytes.substr(cur.pos);
    Frame frame;
    frame.id = frameId(at.substr(0, version == 2 ? 3 : 4));
    if (frame.id.empty()) {
        return false;
    }
    frame.size = frameSize(at, version);
    // The declared size must fit in the bytes left after the frame header; the reported offset
    // adds kHeaderSize so it counts from the start of the tag.
    if (frame.size > at.size() - hdr) {
        stopEarly(walk, "frame " + frame.id + " at offset " +
                            std::to_string(cur.pos + kHeaderSize) + " exceeds the tag");
        return false;
    }
    // Runs after the size checks, so at[8] and at[9] lie inside the 10-byte header already known
    // to be present.
    if (version > 2) {
        frame.flags[0] = static_cast<uint8_t>(at[8]);
        frame.flags[1] = static_cast<uint8_t>(at[9]);
    }
    frame.compressed = isCompressedOrEncrypted(frame.flags, version);
    frame.headerOffset = cur.pos;
    frame.content = frameContent(at.substr(hdr, frame.size), frame, cur.header);
    if (version >= 4) {
        adaptFrameToV23(frame);
    }
    walk.frames.push_back(std::move(frame));
    // Advances by the declared size, not content.size(), because unsynchronisation removal or the
    // 2.4 adaptation can change the content's length. frame has been moved, so the size is read
    // from the stored copy.
    cur.pos += hdr + walk.frames.back().size;
    return true;
}

}  // namespace

bool parseTagHeader(std::string_view bytes, TagHeader& header) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, 3) != "ID3") {
        return false;
    }
    header.version = static_cast<uint8_t>(bytes[3]);
    header.revision = static_cast<uint8_t>(bytes[4]);
    header.flags = static_cast<uint8_t>(bytes[5]);
    // Example: size bytes 00 00 02 01 give 257, so the whole tag is 267 bytes.
    header.size = int64_t{readSynchsafe(bytes.substr(6, 4))} + int64_t{kHeaderSize};
    return true;
}

FrameWalk walkFrames(std::string_view body, const TagHeader& header) {
    FrameWalk walk;
    if (header.version == 2 && (header.flags & kFlagV22Compressed) != 0) {
        stopEarly(walk, "compressed version 2.2 tag");
        return walk;
    }
    std::string whole;
    if (header.version <= 3 && (header.flags & kFlagUnsynchronised) != 0) {
        // whole owns the rewritten bytes, so body's view stays valid during the walk.
        whole = removeUnsynchronisation(body);
        body = whole;
    }
    Cursor cur{body, header};
    if (skipExtendedHeader(cur, walk)) {
        while (nextFrame(cur, walk)) {
        }
    }
    return walk;
}

void adaptFrameToV23(Frame& frame) {
    const uint8_t format = frame.flags[1];
    const bool grouped = (format & 0x40) != 0;
    const bool compressed = (format & 0x08) != 0;
    const bool encrypted = (format & 0x04) != 0;
    const bool lengthIndicator = (format & 0x01) != 0;
    // Version 2.4 puts the group id, the encryption method and the data length indicator before
    // the data, in that order. Version 2.3 wants the decompressed size, then the method, then the
    // group.
    const size_t prefix = (grouped ? 1 : 0) + (encrypted ? 1 : 0) + (lengthIndicator ? 4 : 0);
    // The flags take their 2.3 places even when the content is kept as it stands: written
    // back under 2.3 with its 2.4 bits, a compressed frame would read as a plain one.
    frame.flags[0] = static_cast<uint8_t>((frame.flags[0] & 0x70) << 1);
    frame.flags[1] = static_cast<uint8_t>((compressed ? 0x80 : 0) | (encrypted ? 0x40 : 0) |
                                          (grouped ? 0x20 : 0));
    // Compression without a length indicator has no size to carry over into 2.3, so such content
    // is kept as it is.
    if (prefix > frame.content.size() || (compressed && !lengthIndicator)) {
        return;  // not a well-formed 2.4 frame; its content is kept as it stands
    }
    std::string_view rest = frame.content;
    const std::string group = grouped ? std::string(1, rest[0]) : std::string();
    rest.remove_prefix(grouped ? 1 : 0);
    const std::string method = encrypted ? std::string(1, rest[0]) : std::string();
    rest.remove_prefix(encrypted ? 1 : 0);
    std::string out;
    if (compressed) {
        // The synchsafe length becomes a plain 4-byte big-endian size; an uncompressed frame just
        // drops its indicator.
        appendBigEndian(out, readSynchsafe(rest.substr(0, 4)));
    }
    rest.remove_prefix(lengthIndicator ? 4 : 0);
    out += method + group;
    out += rest;
    frame.content = std::move(out);
}

std::string removeUnsynchronisation(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        out.push_back(bytes[i]);
        // Only one zero after each FF is dropped: FF 00 00 becomes FF 00, and FF 00 E0 becomes FF
        // E0.
        if (static_cast<uint8_t>(bytes[i]) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0) {
            ++i;
        }
    }
    return out;
}

}  // namespace pk::id3v2
