/*
 * Builds paths to the ASF test data under PK_TEST_DATA and reads whole files as bytes. Each
 * ScratchFolder gets its own temporary folder, emptied when it is constructed and removed with all
 * its contents when it is destroyed. Fixtures are copied into that folder before a test changes
 * them.
 */
#include "asf_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>

namespace pk::test {

std::string asfFixture(const std::string& name) {
    return std::string(PK_TEST_DATA) + "/asf/" + name;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty string, not an error.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps concurrent test processes apart, and the atomic counter keeps folders
    // within one process apart. The remove_all below clears any leftover folder that happens to
    // have the same name.
    fPath = std::filesystem::temp_directory_path() /
            ("pk_asf_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(fPath);
    std::filesystem::create_directories(fPath);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(fPath, ignored);
}

std::string ScratchFolder::copy(const std::string& fixture, const std::string& as) {
    std::filesystem::path target = fPath / (as.empty() ? fixture : as);
    // Without copy options, copy_file throws when the target already exists, so each name can be
    // copied only once per folder.
    std::filesystem::copy_file(asfFixture(fixture), target);
    return target.string();
}

}  // namespace pk::test
