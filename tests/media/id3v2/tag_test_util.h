#pragma once
// Helpers of the ID3v2 and Vorbis tag tests: fixtures copied into a private folder, whole-file
// reads, and the values an independent reader (mutagen) sees.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pk::test {

class TagTempDir {
  public:
    TagTempDir();
    ~TagTempDir();
    TagTempDir(const TagTempDir&) = delete;
    TagTempDir& operator=(const TagTempDir&) = delete;

    const std::filesystem::path& path() const { return fPath; }
    std::string file(const std::string& name) const { return (fPath / name).string(); }
    // Copies tests/data/<relative> into the folder (as `as` when given).
    std::string copy(const std::string& relative, const std::string& as = "") const;
    // Names of the files in the folder, sorted.
    std::vector<std::string> names() const;

  private:
    std::filesystem::path fPath;
};

std::string dataFile(const std::string& relative);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// Runs a mutagen snippet with the file as sys.argv[1]; its standard output, "" on failure.
std::string mutagen(const std::string& script, const std::string& file);

}  // namespace pk::test
