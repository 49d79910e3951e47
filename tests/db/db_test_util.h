#pragma once
// Helpers of the table engine tests: a temporary folder and whole-file byte access.
#include <gtest/gtest.h>

#include <string>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "platform/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace dbtest {

using pk::test::readBytes;
using pk::test::writeBytes;

class TempDir : public pk::test::TempDir {
  public:
    TempDir() : pk::test::TempDir("pkdb") {}
};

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
