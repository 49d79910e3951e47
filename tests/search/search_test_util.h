#pragma once
// Helpers of the search tests: a temporary folder and a small media index built row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "indexing/mediaindex_unit.h"
#include "media/filetype_unit.h"
#include "platform/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace searchtest {

class TempDir : public pk::test::TempDir {
  public:
    TempDir() : pk::test::TempDir("pksu") {}
};

// One index row: display name, path and the subfields that are set (number, value).
struct Row {
    std::string name;
    std::string path;
    std::vector<std::pair<pk::mediasubfield, std::string>> fields;
};

inline std::string meta(const Row& row) {
    pk::RMediaSubfields values;
    for (const auto& [field, value] : row.fields) {
        values[static_cast<size_t>(field - 1)] = value;
    }
    return pk::joinMediaSubfields(values);
}

// Creates folder/name.db with the rows and attaches it in `mode`.
inline bool buildIndex(pk::TDbDynGrid& grid, const std::string& folder, const std::string& name,
                       const std::vector<Row>& rows, uint8_t mode = pk::kMemModeAll) {
    pk::TDbDynGrid writer("writer");
    if (!pk::createMediaIndexFile(writer, folder + name + ".db") ||
        !writer.db_init(folder, {name}, pk::kMemModeAll)) {
        return false;
    }
    for (const Row& row : rows) {
        if (writer.db_addrow({row.name, row.path, "", meta(row)}) < 0) {
            return false;
        }
    }
    writer.db_done();
    return grid.db_init(folder, {name}, mode);
}

class SearchTest : public ::testing::Test {
  protected:
    void SetUp() override { pk::initfiletypes("", "", ""); }
    std::vector<std::string> texts() const { return dialogs.texts(); }

    TempDir dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
};

}  // namespace searchtest
