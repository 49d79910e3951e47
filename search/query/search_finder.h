#pragma once
// Finds a byte string in a text: sixteen places a step are tested for the string's first and
// last byte at once, and only places where both fit are compared in full.
#include <cstddef>
#include <string_view>

namespace pk {

class TFinder {
  public:
    explicit TFinder(std::string_view wort) : fwort(wort) {}
    // The first occurrence in [anfang, ende), or nullptr. An empty string is found at anfang.
    const char* find(const char* anfang, const char* ende) const;

  private:
    const char* findScalar(const char* anfang, const char* ende) const;

    std::string_view fwort;
};

}  // namespace pk
