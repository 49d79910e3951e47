#pragma once
// The process's memory figures as the kernel reports them in /proc/self/status.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

// Sizes in kB; a figure the text does not carry (or carries malformed) is empty.
struct RMemoryFigures {
    std::optional<int64_t> residentKb;      // VmRSS
    std::optional<int64_t> residentPeakKb;  // VmHWM
    std::optional<int64_t> virtualKb;       // VmSize
    std::optional<int64_t> virtualPeakKb;   // VmPeak
    std::optional<int64_t> threads;         // Threads
};

// Reads the figures from the text of a status file ("VmRSS:\t  1748 kB" lines).
RMemoryFigures parseProcStatus(std::string_view text);
// This process's figures now; all empty when the status file cannot be read.
RMemoryFigures ownMemoryFigures();

// "1.234.567 kB": digits grouped by three with a dot.
std::string formatKilobytes(int64_t kb);

}  // namespace pk
