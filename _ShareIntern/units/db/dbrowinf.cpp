/*
 * Renders row information and free slots as text lines in which every field, the last one
 * included, is followed by a TAB. A row that exists only in memory (state C) shows "x" in every
 * field but the state. An empty row or a reused slot gives the empty string.
 */
#include "_ShareIntern/units/db/dbrowinf.h"

#include <limits>

#include "_ShareIntern/units/db/dbtypes.h"

namespace pk {

namespace {

std::string joinTabbed(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) {
        out += part;
        out += '\t';
    }
    return out;
}

}  // namespace

std::string rowInfText(const RDbRowInf& inf, std::string_view dbname) {
    if (inf.empty()) {
        return {};
    }
    if (inf.state == ri_C) {
        return joinTabbed({"C", "x", "x", "x", "x", "x"});
    }
    // The position is padded to ten digits, so 42 gives 0000000042.
    return joinTabbed({std::string_view(&inf.state, 1), dbname, dbNumber10(inf.position), "0",
                       std::to_string(inf.offset), std::to_string(inf.length)});
}

std::string freeSlotText(const RDbFreeSlot& slot, std::string_view dbname) {
    if (slot.reused) {
        return {};
    }
    return joinTabbed(
        {"N", dbname, "x", "x", std::to_string(slot.offset), std::to_string(slot.length)});
}

uint32_t saturatedLength(uint64_t length) {
    constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
    // A length of 5000000000 gives 4294967295; anything below the maximum passes through
    // unchanged.
    return static_cast<uint32_t>(length < kMax ? length : kMax);
}

}  // namespace pk
