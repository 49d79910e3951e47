// Loading a table file bigger than one read block: records that straddle blocks, records with
// zero bytes, records too long for the record buffer, old encodings and deleted records must
// come out as they would from a file read in one piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbheader.h"
#include "_ShareIntern/units/db/dbrecord.h"
#include "db_test_util.h"

namespace {

using pk::TDbDynGrid;

const std::string kBom = "\xEF\xBB\xBF";

struct ExpectedRow {
    std::string name;  // column 0 (kept in mode 5)
    std::string path;  // column 1
    std::string rowinf;
};

// Writes ~10 MB of records of every length, with an odd record every few hundred, and notes
// what each row must read.
class BigTable {
  public:
    explicit BigTable(const std::string& file) {
        std::string bytes = pk::dbBuildHeader({true, false}, "", {});
        int64_t records = 0;
        for (int i = 0; i < 45000; ++i) {
            std::string name = "Zeile " + std::to_string(i) + (i % 3 == 0 ? " Grönemeyer" : "");
            std::string path = "/musik/" + std::string(static_cast<size_t>(i * 7 % 300), 'a');
            std::vector<std::string> raw = {kBom + name, kBom + path};
            std::string tail;
            char flag = '0';
            switch (i % 211 == 0 ? i / 211 % 6 : -1) {
                case 0:  // zero bytes inside a value are dropped
                    raw[0] = kBom + "Nu" + std::string(1, '\0') + "ll";
                    name = "Null";
                    break;
                case 1:  // no UTF-8 marker: Windows-1252
                    raw[0] =
                        "M\xFC"
                        "ller";
                    name = "Müller";
                    break;
                case 2:  // malformed UTF-8 becomes U+FFFD
                    raw[0] = kBom + "x\xFFy";
                    name = "x\xEF\xBF\xBDy";
                    break;
                case 3:  // deleted: a free slot, no row
                    flag = '1';
                    break;
                case 4:  // longer than the record buffer: the cut field is lost
                    raw[1] = kBom + std::string(150000, 'L');
                    path.clear();
                    break;
                case 5:  // zero padding behind the record belongs to its length
                    tail = std::string(40, '\0');
                    break;
            }
            std::string record = pk::dbPositionText(i + 1) + "\t" + flag + "\x05";
            for (const std::string& field : raw) {
                record += field + "\x05";
            }
            record += tail;
            size_t offset = bytes.size() + 1;
            bytes += "\x02" + record;
            ++records;
            if (flag == '1') {
                ++deleted;
                continue;
            }
            rows.push_back({name, path,
                            "N\tbig\t" + pk::dbNumber10(i + 1) + "\t0\t" + std::to_string(offset) +
                                "\t" + std::to_string(record.size()) + "\t"});
        }
        bytes.replace(pk::dbformat::kDcPos, 10, pk::dbNumber10(records));
        size = bytes.size();
        dbtest::writeBytes(file, bytes);
    }

    std::vector<ExpectedRow> rows;
    int64_t deleted = 0;
    size_t size = 0;
};

class DbBlockLoad : public dbtest::DbTest {};

TEST_F(DbBlockLoad, RowsOfAFileOfManyBlocksReadAsWritten) {
    BigTable table(dir.file("big.db"));
    ASSERT_GT(table.size, 2 * pk::TDbCellColumn::kMaxBlock);
    for (uint8_t mode : {pk::kMemModeAll, pk::kMemModeHeader, pk::kMemModeNone}) {
        TDbDynGrid grid("t");
        ASSERT_TRUE(grid.db_init(dir.path(), {"big"}, mode)) << int(mode);
        ASSERT_EQ(grid.rowcount(), static_cast<int64_t>(table.rows.size()));
        for (size_t r = 0; r < table.rows.size(); ++r) {
            const ExpectedRow& row = table.rows[r];
            auto rr = static_cast<int64_t>(r);
            ASSERT_EQ(grid.getrowinf(rr), row.rowinf) << int(mode) << " row " << r;
            if (mode == pk::kMemModeAll || r % 97 == 0) {  // other cells come from the file
                ASSERT_EQ(grid.getcell(0, rr), row.name) << int(mode) << " row " << r;
                ASSERT_EQ(grid.getcell(1, rr), row.path) << int(mode) << " row " << r;
            } else if (mode == pk::kMemModeHeader) {
                ASSERT_EQ(grid.getcell(0, rr), row.name) << " row " << r;
            }
        }
        EXPECT_EQ(grid.freeslotcount(), table.deleted);
    }
    EXPECT_TRUE(texts().empty());
}

// Blocks whose bytes the kept cells hardly use are let go: memory stays near the values.
TEST_F(DbBlockLoad, BlocksOfFewKeptCellsAreNotKept) {
    BigTable table(dir.file("big.db"));
    TDbDynGrid names("t");
    ASSERT_TRUE(names.db_init(dir.path(), {"big"}, pk::kMemModeHeader));
    EXPECT_LT(names.memoryBytes(), table.size / 4);
}

TEST_F(DbBlockLoad, ChangedRowsOfALoadedFileKeepTheOtherRows) {
    BigTable table(dir.file("big.db"));
    TDbDynGrid grid("t");
    ASSERT_TRUE(grid.db_init(dir.path(), {"big"}, pk::kMemModeAll));
    for (int64_t r = 0; r < grid.rowcount(); r += 2) {
        ASSERT_TRUE(grid.db_updaterow(r, {"neu " + std::to_string(r), ""}));
    }
    for (int64_t r = 0; r < grid.rowcount(); ++r) {
        const ExpectedRow& row = table.rows[static_cast<size_t>(r)];
        ASSERT_EQ(grid.getcell(0, r), r % 2 == 0 ? "neu " + std::to_string(r) : row.name) << r;
        ASSERT_EQ(grid.getcell(1, r), r % 2 == 0 ? "" : row.path) << r;
    }
}

// A file cut off inside its last record (in the head, inside a UTF-8 sequence, after a field,
// right after the record mark) loads as the same bytes do when they make a small file read in
// one piece: the cut record spans the last blocks of the reading thread.
TEST_F(DbBlockLoad, FileCutInsideItsLastRecordLoadsAsASmallOneDoes) {
    BigTable table(dir.file("big.db"));
    std::string bytes = dbtest::readBytes(dir.file("big.db"));
    std::string header = bytes.substr(0, bytes.find('\x02'));
    std::string last = "\x02" + pk::dbPositionText(45001) + "\t0\x05" + kBom + "Grönemeyer\x05" +
                       kBom + "/musik/Straße\x05";
    bytes += last;
    size_t start = bytes.size() - last.size();
    size_t tailFrom = bytes.rfind('\x02', start - 1);
    for (size_t cut :
         {size_t{1}, size_t{9}, size_t{20}, size_t{29}, size_t{30}, size_t{44}, last.size()}) {
        dbtest::writeBytes(dir.file("big.db"), bytes.substr(0, start + cut));
        dbtest::writeBytes(dir.file("small.db"),
                           header + bytes.substr(tailFrom, start + cut - tailFrom));
        TDbDynGrid big("b");
        TDbDynGrid small("s");
        ASSERT_TRUE(big.db_init(dir.path(), {"big"}, pk::kMemModeAll)) << cut;
        ASSERT_TRUE(small.db_init(dir.path(), {"small"}, pk::kMemModeAll)) << cut;
        ASSERT_GE(small.rowcount(), 1) << cut;
        int64_t shift = big.rowcount() - small.rowcount();
        EXPECT_EQ(shift, static_cast<int64_t>(table.rows.size()) - 1) << cut;
        for (int64_t r = 0; r < small.rowcount(); ++r) {
            EXPECT_EQ(big.getcell(0, r + shift), small.getcell(0, r)) << cut << " row " << r;
            EXPECT_EQ(big.getcell(1, r + shift), small.getcell(1, r)) << cut << " row " << r;
        }
    }
}

}  // namespace
