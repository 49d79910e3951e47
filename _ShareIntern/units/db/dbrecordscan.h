#pragma once
// One pass over a record's bytes that finds what loading needs: where the record ends (the
// 0x02 before the next one), its field ends (0x05), whether it holds a zero byte, and which
// fields hold bytes >= 0x80 besides a leading UTF-8 marker (the others need no decoding).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pk {

struct RDbRecordScan {
    static constexpr uint32_t kNonAscii = 0x80000000u;  // flag on an entry of `ends`
    static constexpr uint32_t kPosMask = kNonAscii - 1;

    size_t length = 0;      // bytes before the record separator or the end of the data
    bool complete = false;  // the separator was found
    bool hasZero = false;
    size_t fields = 0;  // field ends found (all of them)
};

// Scans `data` (less than 2 GiB) up to the first 0x02. The first `maxEnds` field ends go to
// `ends`: the position of the 0x05, with kNonAscii when the field before it holds a byte >= 0x80
// after its leading EF BB BF.
void dbScanRecord(std::string_view data, uint32_t* ends, size_t maxEnds, RDbRecordScan& scan);

// Bit i of `control`: byte i is 0x00 to 0x05; bit i of `high`: byte i is >= 0x80.
struct RDbByteMasks {
    uint32_t control = 0;
    uint32_t high = 0;
};
// Classifies 16 bytes; the plain form is the reference of the vector one.
RDbByteMasks dbClassify16(const unsigned char* bytes);
RDbByteMasks dbClassify16Plain(const unsigned char* bytes);

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points above
// U+10FFFF). Skips ASCII 16 bytes a step; the plain form is the reference of the fast one.
bool dbWellFormedUtf8(std::string_view bytes);
bool dbWellFormedUtf8Plain(std::string_view bytes);

}  // namespace pk
