#pragma once
// Texts in ASF headers are UTF-16LE, usually with a terminating zero character.
#include <string>
#include <string_view>

namespace pk::asf {

// UTF-16LE bytes to UTF-8, without the terminator (an odd last byte is dropped).
std::string decodeName(std::string_view utf16le);
// UTF-8 to UTF-16LE bytes with the terminator, as names and text values are stored.
std::string encodeText(std::string_view utf8);

}  // namespace pk::asf
