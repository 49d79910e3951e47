#pragma once
// Chunk header fields of RIFF and Standard MIDI files.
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

}  // namespace pk
