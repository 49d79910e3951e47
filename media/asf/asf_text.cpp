/*
 * Converts between UTF-8 and the UTF-16LE byte form of ASF texts, dropping or adding the two-byte
 * zero terminator.
 */
#include "media/asf/asf_text.h"

#include "platform/encodings.h"

namespace pk::asf {

std::string decodeName(std::string_view utf16le) {
    size_t length = utf16le.size() & ~size_t{1};
    // Strips every trailing zero unit, not only one.
    while (length >= 2 && utf16le[length - 1] == 0 && utf16le[length - 2] == 0)
        length -= 2;
    return utf16BytesToUtf8(utf16le.substr(0, length), false);
}

std::string encodeText(std::string_view utf8) {
    std::string bytes = utf8ToUtf16Bytes(utf8, false);
    bytes.append(2, '\0');
    return bytes;
}

}  // namespace pk::asf
