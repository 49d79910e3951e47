/*
 * Implements bounds-checked little-endian reads over a byte view, and helpers that append or
 * overwrite little-endian integers in a std::string.
 */
#include "media/asf/asf_bytes.h"

namespace pk::asf {

std::string_view ByteReader::take(uint64_t count) {
    // Once fOk is false, every later take fails, even for zero bytes. count is compared before it
    // is narrowed to size_t.
    if (!fOk || count > remaining()) {
        fOk = false;
        return {};
    }
    std::string_view part = fData.substr(fPos, static_cast<size_t>(count));
    fPos += static_cast<size_t>(count);
    return part;
}

uint64_t ByteReader::le(size_t width) {
    std::string_view bytes = take(width);
    // A failed read yields 0, so callers can read a whole record and check ok() once.
    return fOk ? leValue(bytes) : 0;
}

namespace {

void putLe(std::string& out, uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void putU16(std::string& out, uint16_t value) {
    putLe(out, value, 2);
}
void putU32(std::string& out, uint32_t value) {
    putLe(out, value, 4);
}
void putU64(std::string& out, uint64_t value) {
    putLe(out, value, 8);
}

void patchU64(std::string& out, size_t pos, uint64_t value) {
    for (int i = 0; i < 8; ++i)
        out[pos + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t leValue(std::string_view bytes) {
    uint64_t value = 0;
    // Only the first eight bytes count; a three-byte view gives a value below 2^24.
    size_t width = bytes.size() < 8 ? bytes.size() : 8;
    for (size_t i = 0; i < width; ++i) {
        value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return value;
}

}  // namespace pk::asf
