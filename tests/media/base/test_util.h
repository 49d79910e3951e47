#pragma once
// Helpers of the media base tests: a temporary folder, whole-file reads and writes, fixtures,
// and running an independent reader with an argument vector.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pktest {

namespace fs = std::filesystem;

class TempDir {
  public:
    TempDir();
    ~TempDir();
    const fs::path& path() const { return fPath; }
    std::string file(const std::string& name) const { return (fPath / name).string(); }
    // Copies a fixture of tests/data into the folder and gives its path.
    std::string copyFixture(const std::string& relative, const std::string& as = "") const;

  private:
    fs::path fPath;
};

std::string fixture(const std::string& relative);
std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<std::string> listFolder(const fs::path& folder);
// Runs a program (no shell) and gives its standard output; exit code in `status`.
std::string runProgram(const std::vector<std::string>& argv, int* status = nullptr);

}  // namespace pktest
