#pragma once
// A result list over a small media index, shared by the export, print, mark import and
// copy/move tests.
#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"
#include "tests/search/search_test_util.h"

namespace exporttest {

using searchtest::Row;

class ResultListTest : public searchtest::SearchTest {
  protected:
    // Builds the index and lists every row as a hit (as "Alle" does).
    void fill(const std::vector<Row>& rows) {
        ASSERT_TRUE(searchtest::buildIndex(index, dir.path(), "liste", rows));
        for (size_t i = 0; i < rows.size(); ++i) {
            result.addhit(static_cast<int64_t>(i), rows[i].name);
        }
        result.removetrailingempty();
    }
    static std::string readFile(const std::string& file) { return pk::test::readBytes(file); }
    static void writeFile(const std::string& file, const std::string& bytes) {
        pk::test::writeBytes(file, bytes);
    }

    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid result{index};
    pk::RKonfig saved = pk::konfig();
    void TearDown() override { pk::konfig() = saved; }
};

}  // namespace exporttest
