#pragma once
// Chunk header fields of RIFF and Standard MIDI files.
#include <cstddef>
#include <cstdint>
#include <string>

namespace pk {

inline uint32_t littleEndian32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

inline uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// A RIFF chunk length: little-endian, top bit ignored.
inline uint32_t riffLength(const uint8_t* p) {
    return littleEndian32(p) & 0x7FFFFFFF;
}

// A four-character identifier, each byte one character.
inline std::string riffId(const uint8_t* p) {
    return std::string(reinterpret_cast<const char*>(p), 4);
}

// Four printable ASCII characters, as every chunk identifier is.
inline bool looksLikeChunkId(const uint8_t* p) {
    for (int k = 0; k < 4; ++k) {
        if (p[k] < 0x20 || p[k] > 0x7E)
            return false;
    }
    return true;
}

// Step after a chunk of `length` whose end (unpadded) is followed by the `avail` bytes at `at`.
// An odd length is followed by a pad byte; some writers drop it, so the unpadded position is
// taken when only it holds an identifier.
inline int64_t riffPaddedStep(uint32_t length, const uint8_t* at, size_t avail) {
    if (length % 2 == 0)
        return length;
    if (avail >= 5 && looksLikeChunkId(at + 1))
        return int64_t{length} + 1;
    if (avail >= 4 && looksLikeChunkId(at))
        return length;
    return int64_t{length} + 1;
}

}  // namespace pk
