/*
 * Converts between system_clock time points and local-time texts "dd.mm.yyyy" or "dd.mm.yyyy
 * hh:nn:ss", and between time points and fractional day values counted from 30.12.1899. Texts go
 * through the C library's local-time breakdown and mktime. Date values shift the Unix seconds by
 * the local UTC offset that holds at the instant.
 */
#include "platform/datetime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace pk {

namespace {

constexpr int64_t kUnixEpochDay = 25569;  // 01.01.1970 in days since 30.12.1899

std::tm localTm(SystemTime when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

int64_t localOffsetSeconds(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_gmtoff is the offset east of UTC in seconds, so a zone one hour ahead gives 3600.
    return tm.tm_gmtoff;
}

}  // namespace

std::string formatDateTime(SystemTime when) {
    std::tm tm = localTm(when);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", tm.tm_mday, tm.tm_mon + 1,
                  tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::string formatDate(SystemTime when) {
    return formatDateTime(when).substr(0, 10);
}

std::optional<SystemTime> parseDateTime(std::string_view text) {
    std::tm tm{};
    int consumed = 0;
    std::string s(text);
    // %n records how far the date reached and is not counted in the result, so n is 3 for a date
    // alone and 6 with the full time; 4 or 5 means a cut-off time and is rejected below.
    int n = std::sscanf(s.c_str(), "%2d.%2d.%4d%n %2d:%2d:%2d", &tm.tm_mday, &tm.tm_mon,
                        &tm.tm_year, &consumed, &tm.tm_hour, &tm.tm_min, &tm.tm_sec);
    if (n < 3 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_mon < 1 || tm.tm_mon > 12) {
        return std::nullopt;
    }
    if (n != 3 && n != 6)
        return std::nullopt;
    tm.tm_mon -= 1;
    tm.tm_year -= 1900;
    // -1 lets mktime decide whether daylight saving applies to that local date.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1))
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

double dateValue(SystemTime when) {
    auto seconds = std::chrono::duration<double>(when.time_since_epoch()).count();
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    double local = seconds + static_cast<double>(localOffsetSeconds(t));
    // Example: 1970-01-01 12:00 UTC in a zone at +3600 gives 46800 local seconds, 0.5417 days, so
    // 25569.5417.
    return static_cast<double>(kUnixEpochDay) + local / 86400.0;
}

int64_t dayNumber(SystemTime when) {
    return static_cast<int64_t>(std::floor(dateValue(when)));
}

SystemTime fromDateValue(double value) {
    double localSeconds = (value - static_cast<double>(kUnixEpochDay)) * 86400.0;
    auto guess = static_cast<std::time_t>(std::llround(localSeconds));
    std::time_t utc = guess - localOffsetSeconds(guess);
    return std::chrono::system_clock::from_time_t(utc);
}

}  // namespace pk
