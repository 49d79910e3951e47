#pragma once
// The table of the KONFIG keys that load and save handle alike: each key with a reference to
// its field. Bookkeeping keys and the histories are handled by the load and save routines.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "settings/konfig.h"

namespace pk {

inline constexpr const char* kKonfigSection = "KONFIG";

struct RKonfigChar {
    char32_t& (*ref)(RKonfig&);
    const char32_t* allowed;  // letters accepted on load; nullptr: any
};

using RKonfigField = std::variant<std::string& (*)(RKonfig&), int32_t& (*)(RKonfig&),
                                  bool& (*)(RKonfig&), uint8_t& (*)(RKonfig&), RKonfigChar>;

struct RKonfigKey {
    const char* key;
    RKonfigField field;
};

const std::vector<RKonfigKey>& konfigKeys();

// Key of history entry n (1 ... 50): base + n.
std::string historyKey(const char* base, int n);

}  // namespace pk
