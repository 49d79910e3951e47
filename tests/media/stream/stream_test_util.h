#pragma once
// Helpers of the stream, cue and RIFF tests: fixture paths, scratch files and byte-crafted
// MPEG frames.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace streamtest {

using Bytes = std::vector<uint8_t>;

std::string fixture(const std::string& relative);
Bytes readFile(const std::string& path);

// A scratch folder removed with the object.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    std::string write(const std::string& name, const Bytes& bytes) const;
    std::string path(const std::string& name) const;

  private:
    std::filesystem::path fPath;
};

// `count` frames of MPEG-1 layer 1, 384 kbit/s, 44100 Hz, mono: 416 bytes each.
Bytes layer1Frames(int count);
// `count` frames whose 4-byte header is `header` and whose length is `length` bytes.
Bytes frames(const Bytes& header, int length, int count);
void append(Bytes& to, const Bytes& more);

}  // namespace streamtest
