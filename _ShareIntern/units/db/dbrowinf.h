#pragma once
// Row information and free record slots in compact form. Their text forms are the system's
// row-information strings ("N" TAB dbname TAB position TAB flag TAB offset TAB length TAB).
#include <cstdint>
#include <string>
#include <string_view>

namespace pk {

// State of a row's record.
enum : char {
    ri_empty = 0,  // no record: a deleted row or an empty slot
    ri_N = 'N',    // matches its record
    ri_C = 'C',    // created in memory, not yet written
    ri_U = 'U',    // changed in memory, to be written again
    ri_D = 'D',    // to be deleted
};

struct RDbRowInf {
    int64_t offset = 0;    // record offset (first byte after the 0x02)
    int64_t position = 0;  // record position number
    uint32_t length = 0;   // record length in bytes (saturated)
    uint16_t file = 0;     // index into fdbnamen
    char state = ri_empty;

    bool empty() const { return state == ri_empty; }
};

struct RDbFreeSlot {
    int64_t offset = 0;
    uint32_t length = 0;
    uint16_t file = 0;
    bool reused = false;  // a reused entry reads as the empty string
};

// Text forms; `dbname` is the base name of the row's file.
std::string rowInfText(const RDbRowInf& inf, std::string_view dbname);
std::string freeSlotText(const RDbFreeSlot& slot, std::string_view dbname);
uint32_t saturatedLength(uint64_t length);

}  // namespace pk
