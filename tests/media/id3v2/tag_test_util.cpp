/*
 * Gives each test fixture a fresh folder under the system temp directory, named by process id and
 * a process-wide counter so concurrent test processes and several fixtures in one process never
 * share one; the destructor removes it and ignores errors. copy fills it from the PK_TEST_DATA
 * tree, names lists it sorted, and mutagen runs a Python snippet through runProgram, giving ""
 * when no output comes back.
 */
#include "tests/media/id3v2/tag_test_util.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

#include "tests/support/run_program.h"

namespace pk::test {

namespace fs = std::filesystem;

TagTempDir::TagTempDir() {
    static std::atomic<int> counter{0};
    fPath = fs::temp_directory_path() /
            ("pk_tagtest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Clears anything left under the same name before the folder is created.
    fs::remove_all(fPath);
    fs::create_directories(fPath);
}

TagTempDir::~TagTempDir() {
    std::error_code ec;
    fs::remove_all(fPath, ec);
}

std::string TagTempDir::copy(const std::string& relative, const std::string& as) const {
    const std::string target = file(as.empty() ? fs::path(relative).filename().string() : as);
    fs::copy_file(dataFile(relative), target, fs::copy_options::overwrite_existing);
    return target;
}

std::vector<std::string> TagTempDir::names() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(fPath)) {
        out.push_back(entry.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string dataFile(const std::string& relative) {
    return std::string(PK_TEST_DATA) + "/" + relative;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string mutagen(const std::string& script, const std::string& file) {
    return runProgram({python(), "-c", script, file}).value_or("");
}

}  // namespace pk::test
