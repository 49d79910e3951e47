#pragma once
// Splitting message parameters into words and the version number answered by code 100.
#include <cstdint>
#include <string>
#include <string_view>

namespace pk::wmsapi {

inline uint32_t low32(int64_t value) {
    return static_cast<uint32_t>(value);
}
inline uint16_t hiword(int64_t value) {
    return static_cast<uint16_t>(low32(value) >> 16);
}
inline uint16_t loword(int64_t value) {
    return static_cast<uint16_t>(value);
}
// Two 16-bit values in the low 32 bits of a result; the upper 32 bits stay 0.
inline int64_t makeresult(uint16_t hi, uint16_t lo) {
    return static_cast<int64_t>((static_cast<uint32_t>(hi) << 16) | lo);
}

// The decimal digits of a version text in order, read as an integer; 0 when there are none
// or they do not fit.
int64_t versiondigits(std::string_view version);

// "WPARAM=... (Hi=... Lo=...)" style: the value signed, its words unsigned.
std::string withwords(int64_t value);

}  // namespace pk::wmsapi
