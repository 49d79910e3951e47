// Table operations: rows, cells, memory modes, subfields.
#include <gtest/gtest.h>

#include "db_test_util.h"

namespace {

using dbtest::readBytes;
using dbtest::writeBytes;
using pk::dbrowdata;
using pk::TDbDynGrid;

class DbOps : public dbtest::DbTest {};

// A new file loads as one empty row, and the first added row takes its index 0 instead of becoming
// row 1. Deleting the last row and adding again gives index 1 back, so the count stays at 2.
TEST_F(DbOps, FirstRowOfAnEmptyFileIsRowZeroAndADeletedLastRowIsReused) {
    TDbDynGrid grid("t");
    // The settings string has one character per column, so "1000" makes four columns, and each
    // added row below passes four values.
    ASSERT_TRUE(createAndInit(grid, "index", "1000"));
    EXPECT_EQ(grid.db_addrow({"a", "b", "", "c\t"}), 0);
    EXPECT_EQ(grid.db_addrow({"d", "e", "", ""}), 1);
    ASSERT_TRUE(grid.db_delrow(1));
    EXPECT_EQ(grid.db_addrow({"f", "g", "", ""}), 1);
    EXPECT_EQ(grid.rowcount(), 2);
    dbrowdata row;
    ASSERT_TRUE(grid.db_getrow(1, row));
    EXPECT_EQ(row, (dbrowdata{"f", "g", "", ""}));
}

TEST_F(DbOps, MemoryModesDecideWhatStaysInMemory) {
    {
        TDbDynGrid writer("w");
        ASSERT_TRUE(createAndInit(writer, "modi", "1000", pk::kMemModeAll));
        ASSERT_EQ(writer.db_addrow({"Name", "/pfad", "", "Album\t"}), 0);
        EXPECT_EQ(writer.getcell(1, 0), "/pfad");
    }
    struct Case {
        uint8_t mode;
        size_t memoryCells;  // columns held in memory after the load
    };
    for (Case c : {Case{0, 0}, Case{5, 1}, Case{9, 4}}) {
        TDbDynGrid grid("t");
        ASSERT_TRUE(grid.db_init(dir.path(), {"modi"}, c.mode));
        // Change the file behind the table's back: cells not in memory show the new bytes.
        std::string bytes = readBytes(dir.file("modi.db"));
        // Each replacement is as long as what it replaces, so the offset and length the table
        // keeps for the record still fit the changed bytes.
        bytes.replace(bytes.find("/pfad"), 5, "/neu!");
        bytes.replace(bytes.find("Name"), 4, "Nome");
        writeBytes(dir.file("modi.db"), bytes);
        // getcell takes the column first: (0,0) is the name and (1,0) the path of row 0.
        EXPECT_EQ(grid.getcell(0, 0), c.memoryCells >= 1 ? "Name" : "Nome") << int(c.mode);
        EXPECT_EQ(grid.getcell(1, 0), c.memoryCells == 4 ? "/pfad" : "/neu!") << int(c.mode);
        // Restoring the bytes and reading column 1 again shows that a column not kept in memory is
        // read from the file at each call rather than cached from the first read.
        bytes.replace(bytes.find("/neu!"), 5, "/pfad");
        bytes.replace(bytes.find("Nome"), 4, "Name");
        writeBytes(dir.file("modi.db"), bytes);
        EXPECT_EQ(grid.getcell(1, 0), "/pfad") << "read again from the file";
    }
}

TEST_F(DbOps, UpdateKeepsThePositionAndWritesThrough) {
    TDbDynGrid grid("t");
    ASSERT_TRUE(createAndInit(grid, "upd", "1000"));
    ASSERT_EQ(grid.db_addrow({"a", "/x", "", "1\t2\t"}), 0);
    ASSERT_EQ(grid.db_addrow({"b", "/y", "", ""}), 1);
    // The extra "3\t" makes the record longer than its old place; db_getrecinf below still reports
    // record number 1 in file "upd".
    ASSERT_TRUE(grid.db_updaterow(0, {"a2", "/x", "", "1\t2\t3\t"}));
    std::string dname;
    int64_t rec = 0;
    ASSERT_TRUE(grid.db_getrecinf(0, dname, rec));
    EXPECT_EQ(dname, "upd");
    EXPECT_EQ(rec, 1);
    // Releases the file: a second table opening it while this one still held it would get it
    // read-only with a warning, which the empty-texts check below would catch.
    grid.db_done();
    TDbDynGrid again("t2");
    ASSERT_TRUE(again.db_init(dir.path(), {"upd"}));
    // The longer record went to the end of the file, so it loads after the other one.
    EXPECT_EQ(again.getcell(0, 0), "b");
    EXPECT_EQ(again.getcell(3, 1), "1\t2\t3\t");
    EXPECT_TRUE(texts().empty());
}

TEST_F(DbOps, ValuesAreCleanedOfControlCodes) {
    TDbDynGrid grid("t");
    ASSERT_TRUE(createAndInit(grid, "clean", "1", pk::kMemModeAll));
    // Worked through: 0x01, 0x08 and 0x1B each become a space, tab, newline and carriage return
    // stay, and the record mark 0x02 becomes a space too, giving "a   \t\n\r z".
    ASSERT_EQ(grid.db_addrow({std::string("a\x01\x08\x1B\t\n\r\x02z", 9)}), 0);
    EXPECT_EQ(grid.getcell(0, 0), std::string("a   \t\n\r z"));
}

TEST_F(DbOps, RefusalsWarnAndChangeNothing) {
    TDbDynGrid grid("Backupgrid");
    EXPECT_EQ(grid.db_addrow({"a"}), -1);
    EXPECT_FALSE(grid.db_updaterow(0, {"a"}));
    EXPECT_FALSE(grid.db_delrow(0));
    ASSERT_TRUE(createAndInit(grid, "ref", "10"));
    EXPECT_EQ(grid.db_addrow({"a"}), -1);
    // Row 0 of a new file is the empty row, which counts as deleted, so both updating it here and
    // deleting it two lines on are refused.
    EXPECT_FALSE(grid.db_updaterow(0, {"a", "b"}));
    EXPECT_FALSE(grid.db_delrow(5));
    EXPECT_FALSE(grid.db_delrow(0));
    ASSERT_EQ(grid.db_addrow({"a", "b"}), 0);
    EXPECT_FALSE(grid.db_updaterow(0, {"a"}));
    EXPECT_EQ(grid.getcell(2, 0), "");
    EXPECT_EQ(grid.getcell(0, 1), "");
    // One text per refusal, in call order; the getcell texts carry the table name given to the
    // constructor.
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "TDbDynGrid: addrow: Nicht möglich in Modus 0",
                  "TDbDynGrid: updaterow: Nicht möglich in Modus 0",
                  "TDbDynGrid: deleterow: Nicht möglich in Modus 0",
                  "TDbDynGrid: addrow: Übergebene Spaltenanzahl stimmt nicht!",
                  "TDbDynGrid: updaterow: Zeile wurde gelöscht",
                  "TDbDynGrid: deleterow Außerhalb Bereich",
                  "TDbDynGrid: deleterow: Zeile wurde gelöscht",
                  "TDbDynGrid: updaterow: Übergebene Spaltenanzahl stimmt nicht!",
                  "TDbDynGrid: getcell: col (2)  Außerhalb Bereich\n\rQuelle:Backupgrid",
                  "TDbDynGrid: getcell: row (1)  Außerhalb Bereich\n\rQuelle:Backupgrid"}));
}

TEST_F(DbOps, InitRefusesMissingFolderAndFile) {
    TDbDynGrid grid("t");
    // An empty folder is refused without a message; the three texts come from the two later calls,
    // and the missing file alone gives two of them.
    EXPECT_FALSE(grid.db_init("", {"x"}));
    EXPECT_FALSE(grid.db_init(dir.path() + "fehlt", {"x"}));
    EXPECT_FALSE(grid.db_init(dir.path(), {"fehlt"}));
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "Pfad " + dir.path() + "fehlt/ existiert nicht!",
                  "TDBdyngridimport DoConvert(): " + dir.file("fehlt.db") + " existiert nicht!",
                  "db_init() Init Fehler (checkheaderrevision): \rfehlt!"}));
}

TEST_F(DbOps, UnreadableRecordKeepsTheMarkerAndGetcellIsEmpty) {
    TDbDynGrid grid("Backupgrid");
    ASSERT_TRUE(createAndInit(grid, "kaputt", "10"));
    ASSERT_EQ(grid.db_addrow({"a", "b"}), 0);
    std::string bytes = readBytes(dir.file("kaputt.db"));
    // Offset 1025 is the first digit of the first record's position number, right after the
    // 1024-byte header and the record's 0x02.
    bytes[1025] = '9';  // the record's position no longer matches
    writeBytes(dir.file("kaputt.db"), bytes);
    dbrowdata row;
    // The row still reads: column 0 comes from memory, while column 1, which had to be reloaded,
    // comes back as the 0x1B marker, and getcell gives that as empty.
    EXPECT_TRUE(grid.db_getrow(0, row));
    EXPECT_EQ(row, (dbrowdata{"a", "\x1B"}));
    EXPECT_EQ(grid.getcell(1, 0), "");
    // The delete fails because writing the deleted flag to the file fails, so the row stays live.
    EXPECT_FALSE(grid.db_delrow(0));
    EXPECT_TRUE(grid.db_checkrow(0));
    EXPECT_EQ(texts()[0],
              "TDbDynGrid: db_getrow: Nachladen aus Datei nicht möglich!\n\rQuelle:Backupgrid");
    EXPECT_EQ(texts().back(),
              "TDbDynGrid: delrow: row (0) Fehler beim Updaten der Datei!\n\rQuelle:Backupgrid");
}

TEST(DbSubfields, GetAndSet) {
    // Subfields are tab-separated and counted from 1; the value read has its surrounding spaces
    // trimmed.
    EXPECT_EQ(TDbDynGrid::getsubfield("Album\t03:14\t Version 1 \t", 3), "Version 1");
    EXPECT_EQ(TDbDynGrid::getsubfield("a\tb", 2), "b");
    EXPECT_EQ(TDbDynGrid::getsubfield("a\t", 2), "");
    EXPECT_EQ(TDbDynGrid::getsubfield("", 1), "");
    std::string empty;
    EXPECT_FALSE(TDbDynGrid::setsubfield(empty, 1, "x"));
    EXPECT_EQ(empty, "");
    std::string field = "a\t";
    // Setting subfield 3 of "a\t" pads with an empty subfield 2, and every subfield ends with a
    // tab; setting keeps spaces, as " y " below shows.
    ASSERT_TRUE(TDbDynGrid::setsubfield(field, 3, "x"));
    EXPECT_EQ(field, "a\t\tx\t");
    field = "a\tb";
    ASSERT_TRUE(TDbDynGrid::setsubfield(field, 1, " y "));
    EXPECT_EQ(field, " y \tb\t");
}

TEST(DbSubfields, MergeByRules) {
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    std::string merged;
    // Per subfield: use1 takes "1", pref2 takes "5" over "2", use2 takes "6", giving "1\t5\t6\t".
    ASSERT_TRUE(TDbDynGrid::mergesubfields(
        "1\t2\t", "\t5\t6\t",
        {pk::mergesubfields_use1, pk::mergesubfields_pref2, pk::mergesubfields_use2}, merged));
    EXPECT_EQ(merged, "1\t5\t6\t");
    ASSERT_TRUE(TDbDynGrid::mergesubfields(
        "a\t\t", "b\tc", {pk::mergesubfields_pref1, pk::mergesubfields_pref1}, merged));
    EXPECT_EQ(merged, "a\tc\t");
    EXPECT_FALSE(TDbDynGrid::mergesubfields("", "", {}, merged));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"mergefields mit zwei leeren feldern nicht möglich!"});
}

}  // namespace
