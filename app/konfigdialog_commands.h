#pragma once
// The page "Player (Erweitert)": one row per player command with its kind list and one or two
// parameter fields, the keys each field edits and the message its number check shows.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/konfig.h"

namespace pk {

inline constexpr int kKonfigCommandRows = 13;

// The kind list's items; the kind key holds the item number.
inline constexpr std::array<std::string_view, 2> kKonfigCommandKinds{"WMUSER", "WMCOMMAND"};

struct RKonfigCommandRow {
    std::string_view label;
    uint8_t& (*typ)(RKonfig&);
    int32_t& (*first)(RKonfig&);
    int32_t& (*second)(RKonfig&);  // null: the row has one field
    std::string_view secondLabel;  // the second field's own label, empty: "Par:"
    std::string_view firstMessage;
    std::string_view secondMessage;  // empty: taken without a check (its leading number)
};

// The rows in the order shown.
const std::array<RKonfigCommandRow, kKonfigCommandRows>& konfigCommandRows();

// The order in which the save checks the parameters: row numbers, first field then second.
const std::array<int, kKonfigCommandRows>& konfigCommandCheckOrder();

// What the row's controls show: the kind item and the parameter texts.
struct RKonfigCommandFields {
    int typ = 0;
    std::string first;
    std::string second;
};

}  // namespace pk
