/*
 * Implements the shared test helpers: a per-object temporary folder that is removed on
 * destruction, fixture paths under PK_TEST_DATA, whole-file byte reads and writes, sorted folder
 * listings, and a wrapper over pk::test::run that returns the program's output and passes back its
 * exit status.
 */
#include "tests/media/base/test_util.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

#include "tests/support/run_program.h"

namespace pktest {

TempDir::TempDir() {
    // The process id keeps names apart across test processes running at once; the atomic counter
    // keeps them apart within one process.
    static std::atomic<int> counter{0};
    fPath = fs::temp_directory_path() /
            ("pk_mediabase_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Clears whatever an earlier process with the same id left under this name, so each test
    // starts with an empty folder.
    fs::remove_all(fPath);
    fs::create_directories(fPath);
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    fs::remove_all(fPath, ec);
}

std::string TempDir::copyFixture(const std::string& relative, const std::string& as) const {
    // An empty `as` keeps the fixture's own file name, e.g. "id3v1/mutagen_v1.mp3" becomes
    // "mutagen_v1.mp3" inside the folder.
    std::string target = file(as.empty() ? fs::path(relative).filename().string() : as);
    // overwrite_existing lets a test copy onto a name that already exists.
    fs::copy_file(fixture(relative), target, fs::copy_options::overwrite_existing);
    return target;
}

std::string fixture(const std::string& relative) {
    return std::string(PK_TEST_DATA) + "/" + relative;
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, because the stream iterator starts at
    // its end.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // trunc replaces any earlier content instead of overwriting only a prefix.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> listFolder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted, because directory_iterator yields entries in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string runProgram(const std::vector<std::string>& argv, int* status) {
    pk::test::RRun result = pk::test::run(argv);
    // status may be null when only the output matters.
    if (status != nullptr) {
        *status = result.status;
    }
    return std::move(result.out);
}

}  // namespace pktest
