#pragma once
// The system's date texts and date numbers.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

using SystemTime = std::chrono::system_clock::time_point;

// Local-time "dd.mm.yyyy hh:nn:ss".
std::string formatDateTime(SystemTime when);
// Local-time "dd.mm.yyyy".
std::string formatDate(SystemTime when);
// Parses "dd.mm.yyyy" with an optional " hh:nn:ss" as local time.
std::optional<SystemTime> parseDateTime(std::string_view text);

// Day number in the system's date numbering (days since 30.12.1899, local date).
int64_t dayNumber(SystemTime when);
// Fractional date value (days since 30.12.1899 plus the fraction of the local day).
double dateValue(SystemTime when);
SystemTime fromDateValue(double value);

}  // namespace pk
