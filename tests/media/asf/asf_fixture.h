#pragma once
// Fixture paths and scratch copies for the ASF tests.
#include <filesystem>
#include <string>

namespace pk::test {

std::string asfFixture(const std::string& name);
std::string readBytes(const std::string& path);

// A fresh folder per test; files are copied into it before they are changed.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    // Copies a fixture in under `as` (default: its own name) and gives the copy's path.
    std::string copy(const std::string& fixture, const std::string& as = {});
    std::filesystem::path path() const { return fPath; }

  private:
    std::filesystem::path fPath;
};

}  // namespace pk::test
