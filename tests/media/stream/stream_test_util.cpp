/*
 * Builds the inputs of the stream tests: fixture paths under the PK_TEST_DATA folder, whole-file
 * reads, byte vectors of repeated frames and scratch folders in the system temp directory.
 * ScratchDir names its folder from std::random_device and creates it on construction. It removes
 * the folder with all its contents on destruction. write puts a file there and returns its path
 * for the code under test.
 */
#include "tests/media/stream/stream_test_util.h"

#include <fstream>
#include <iterator>
#include <random>

namespace streamtest {

namespace fs = std::filesystem;

std::string fixture(const std::string& relative) {
    return std::string(PK_TEST_DATA) + "/" + relative;
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ScratchDir::ScratchDir() {
    std::random_device rd;
    fPath = fs::temp_directory_path() / ("pk-stream-" + std::to_string(rd()));
    fs::create_directories(fPath);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(fPath, ec);
}

std::string ScratchDir::path(const std::string& name) const {
    return (fPath / name).string();
}

std::string ScratchDir::write(const std::string& name, const Bytes& bytes) const {
    std::string file = path(name);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file;
}

Bytes frames(const Bytes& header, int length, int count) {
    // The header fills the first bytes and the rest of each frame stays zero.
    Bytes one(static_cast<size_t>(length), 0);
    std::copy(header.begin(), header.end(), one.begin());
    Bytes all;
    for (int k = 0; k < count; ++k)
        append(all, one);
    return all;
}

Bytes layer1Frames(int count) {
    // A 416-byte length matches the 384 kbit/s, 44100 Hz layer 1 row of the header test.
    return frames({0xFF, 0xFF, 0xC0, 0xC0}, 416, count);
}

void append(Bytes& to, const Bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace streamtest
