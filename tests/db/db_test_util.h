#pragma once
// Helpers of the table engine tests: a temporary folder and whole-file byte access.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "platform/scripted_dialogs.h"

namespace dbtest {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pkdbXXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A test with a scripted dialogs implementation and a temporary folder.
class DbTest : public ::testing::Test {
  protected:
    // Creates name.db with the given keep flags ("1000") and attaches it in `mode`.
    bool createAndInit(pk::TDbDynGrid& grid, const std::string& name, const std::string& keep,
                       uint8_t mode = pk::kMemModeHeader) {
        pk::Rindexeinstellungen settings;
        for (char c : keep) {
            settings.push_back(c == '1');
        }
        return grid.db_createfile(dir.file(name + ".db"), static_cast<int64_t>(settings.size()),
                                  settings) &&
               grid.db_init(dir.path(), {name}, mode);
    }
    std::vector<std::string> texts() const { return dialogs.texts(); }

    TempDir dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
};

}  // namespace dbtest
