#pragma once
// The text conversions of every tag reader and writer. Text in the core is UTF-8; tags store
// single-byte code pages, UTF-16 with or without byte-order mark, or UTF-8.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

using TBytes = std::vector<uint8_t>;

inline constexpr int kCpDetect = 0;  // by byte-order mark (decode) / ANSI (encode)
inline constexpr int kCpUtf16LE = 1200;
inline constexpr int kCpUtf16BE = 1201;
inline constexpr int kCpAnsi = 1252;  // the system's ANSI code page: Windows-1252
inline constexpr int kCpUtf8 = 65001;

// Text to bytes in `codePage`, the encoding's byte-order mark first when `withMark`.
// Characters a single-byte code page lacks become its substitute character.
TBytes encodetext(std::string_view text, int codePage, bool withMark);
// Bytes to text; code page below 1 detects a byte-order mark (else ANSI). Zero bytes are
// kept (callers trim). Unknown code page or failure: empty text.
std::string decodetext(std::span<const uint8_t> bytes, int codePage);
// decodetext() of `count` bytes from `start`; empty when the range leaves the buffer.
std::string decoderange(std::span<const uint8_t> buffer, int64_t start, int64_t count,
                        int codePage);
// ISO-8859-1 (identifiers, MIME types); empty when the range leaves the buffer.
std::string bytes2latin1(std::span<const uint8_t> buffer, int64_t start, int64_t count);
TBytes copybytes(std::span<const uint8_t> buffer, int64_t start, int64_t count);
TBytes concatbytes(std::span<const uint8_t> a, std::span<const uint8_t> b);
TBytes addbyte(uint8_t value, std::span<const uint8_t> bytes, bool atEnd);
// The low byte of every UTF-16 code unit of the text.
TBytes lowbytes(std::string_view text);
// Writes the text in the ANSI code page at `pos`: `count` bytes (0 or less: its own length),
// padded with `pad`, and advances `pos`. Empty text writes nothing. False when the position is
// negative or the bytes would leave the buffer.
bool texttobuf(std::string_view text, std::span<uint8_t> buffer, int64_t& pos, int64_t count,
               uint8_t pad);
bool bytestobuf(std::span<const uint8_t> bytes, std::span<uint8_t> buffer, int64_t& pos,
                int64_t count, uint8_t pad);

}  // namespace pk
