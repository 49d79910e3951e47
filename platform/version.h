#pragma once
// Program version numbers, compiled in from the build's project version.
#include <string>

namespace pk {

struct VersionNumbers {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
};

VersionNumbers versionNumbers();
// "major.minor" with two-digit minor and a release letter ("3.12a"), as the caption shows it.
std::string shortVersion(const VersionNumbers& v);
std::string longVersion(const VersionNumbers& v);
// Short form + " 64Bit".
std::string programVersion();

}  // namespace pk
