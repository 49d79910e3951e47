/*
 * Reads the memory and thread figures of the running process from the "Key: value" lines of
 * /proc/self/status, and formats kilobyte counts with dots between groups of three digits. Each
 * line's key selects a field of RMemoryFigures through a pointer. The value is parsed only when it
 * is a number followed by the expected unit.
 */
#include "platform/memoryinfo.h"

#include "platform/atomic_file.h"

namespace pk {

namespace {

// More digits than any real figure; keeps the number inside int64_t.
constexpr size_t kMaxDigits = 15;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The number at the start of `value` (after blanks), followed by nothing or by `unit`.
std::optional<int64_t> parseFigure(std::string_view value, std::string_view unit) {
    size_t pos = 0;
    while (pos < value.size() && isBlank(value[pos]))
        ++pos;
    int64_t number = 0;
    size_t digits = 0;
    for (; pos < value.size() && value[pos] >= '0' && value[pos] <= '9'; ++pos, ++digits) {
        if (digits == kMaxDigits)
            return std::nullopt;
        number = number * 10 + (value[pos] - '0');
    }
    if (digits == 0)
        return std::nullopt;
    std::string_view rest = value.substr(pos);
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    // A trailing '\r' is trimmed, so lines with CR LF endings still match.
    while (!rest.empty() && (isBlank(rest.back()) || rest.back() == '\r'))
        rest.remove_suffix(1);
    // Example: "   123456 kB" gives 123456, while "12 MB" gives nothing.
    if (rest != unit)
        return std::nullopt;
    return number;
}

std::optional<int64_t>* fieldFor(RMemoryFigures& figures, std::string_view key) {
    if (key == "VmRSS")
        return &figures.residentKb;
    if (key == "VmHWM")
        return &figures.residentPeakKb;
    if (key == "VmSize")
        return &figures.virtualKb;
    if (key == "VmPeak")
        return &figures.virtualPeakKb;
    if (key == "Threads")
        return &figures.threads;
    return nullptr;
}

}  // namespace

RMemoryFigures parseProcStatus(std::string_view text) {
    RMemoryFigures figures;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string_view key = line.substr(0, colon);
        if (auto* field = fieldFor(figures, key))
            *field = parseFigure(line.substr(colon + 1), key == "Threads" ? "" : "kB");
    }
    return figures;
}

RMemoryFigures ownMemoryFigures() {
    std::string text;
    if (!readWholeFile("/proc/self/status", text, nullptr))
        return {};
    return parseProcStatus(text);
}

std::string formatKilobytes(int64_t kb) {
    // The magnitude is taken in unsigned arithmetic, so the most negative int64_t does not
    // overflow on negation.
    uint64_t magnitude = kb < 0 ? 0 - static_cast<uint64_t>(kb) : static_cast<uint64_t>(kb);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes before each digit that starts a group of three counted from the right:
        // 1234567 gives "1.234.567 kB", and -1500 gives "-1.500 kB".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += '.';
        out += digits[i];
    }
    return (kb < 0 ? "-" : "") + out + " kB";
}

}  // namespace pk
