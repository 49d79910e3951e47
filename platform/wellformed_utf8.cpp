/*
 * Valid input is copied whole. Otherwise each code point that nextCodePoint reads is re-encoded,
 * and that is where malformed bytes are replaced.
 */
#include "platform/wellformed_utf8.h"

#include "platform/encodings.h"

namespace pk {

std::string wellFormedUtf8(std::string_view bytes) {
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (size_t pos = 0; pos < bytes.size();)
        appendUtf8(out, nextCodePoint(bytes, pos));
    return out;
}

}  // namespace pk
