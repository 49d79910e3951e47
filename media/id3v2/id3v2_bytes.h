#pragma once
// Integer fields of ID3v2 and FLAC headers read from and written to byte strings.
#include <cstdint>
#include <string>
#include <string_view>

namespace pk::id3v2 {

// Big-endian value of up to four bytes.
inline uint32_t readBigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (char c : bytes.substr(0, 4)) {
        value = (value << 8) | static_cast<uint8_t>(c);
    }
    return value;
}

// Four 7-bit groups, the top bit of each byte ignored.
inline uint32_t readSynchsafe(std::string_view bytes) {
    uint32_t value = 0;
    for (char c : bytes.substr(0, 4)) {
        value = (value << 7) | (static_cast<uint8_t>(c) & 0x7Fu);
    }
    return value;
}

inline void appendBigEndian(std::string& out, uint32_t value, int bytes = 4) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

inline void appendSynchsafe(std::string& out, uint32_t value) {
    for (int shift = 21; shift >= 0; shift -= 7) {
        out.push_back(static_cast<char>((value >> shift) & 0x7F));
    }
}

}  // namespace pk::id3v2
