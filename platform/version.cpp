/*
 * Builds the short, long and program version strings from the numbers compiled in through the
 * PK_VERSION_* macros.
 */
#include "platform/version.h"

#include <cstdio>

namespace pk {

VersionNumbers versionNumbers() {
    return {PK_VERSION_MAJOR, PK_VERSION_MINOR, PK_VERSION_RELEASE, PK_VERSION_BUILD};
}

std::string shortVersion(const VersionNumbers& v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d.%02d", v.major, v.minor);
    std::string out = buf;
    // Releases 1 to 26 become letters a to z, so 3, 12, release 1 gives "3.12a". A release of 0 or
    // above 26 adds no letter.
    if (v.release > 0 && v.release <= 26)
        out += static_cast<char>('a' + v.release - 1);
    return out;
}

std::string longVersion(const VersionNumbers& v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d.%02d.%02d.%02d", v.major, v.minor, v.release, v.build);
    return buf;
}

std::string programVersion() {
    return shortVersion(versionNumbers()) + " 64Bit";
}

}  // namespace pk
