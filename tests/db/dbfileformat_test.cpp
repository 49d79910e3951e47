// Byte format of the table files: header, records, row information, free slots.
#include <gtest/gtest.h>

#include "db_test_util.h"

namespace {

using dbtest::readBytes;
using dbtest::writeBytes;
using pk::dbrowdata;
using pk::TDbDynGrid;

// Every value a record writes starts with the UTF-8 byte order mark; a field without it is read as
// ANSI, as FieldWithoutMarkerIsReadAsAnsi shows.
const std::string kBom = "\xEF\xBB\xBF";

// The header of a new file, built independently of the engine.
std::string newHeader(const std::string& cc, const std::string& settings,
                      const std::string& dc = "0000000000") {
    std::string h(1024, '\0');
    h.replace(0, 3, "#DB");
    h[15] = 'C';
    // Bytes 17 to 26 hold the record count that the damage and repair tests call DC, counting
    // records in the file including freed ones (3 after two adds and one move in the slot test).
    // Bytes 28 to 37 hold the column count CC, and from byte 39 there is one settings character
    // per column.
    h.replace(17, 10, dc);
    h.replace(28, 10, cc);
    h.replace(39, settings.size(), settings);
    return h;
}

std::string record(const std::string& pos, const std::vector<std::string>& values,
                   char flag = '0') {
    // Worked example: record("0000000001", {"a", ""}) is 0x02, 13 bytes of position, tab, flag and
    // 0x05, then BOM+"a"+0x05 (5) and BOM+0x05 (4), 23 bytes in all; flag '1' marks a deleted
    // record.
    std::string out = "\x02" + pos + "\t" + std::string(1, flag) + "\x05";
    for (const std::string& v : values) {
        out += kBom + v + "\x05";
    }
    return out;
}

class DbFileFormat : public dbtest::DbTest {};

TEST_F(DbFileFormat, NewFileIsTheBareHeaderAndLoadsOneEmptyRow) {
    TDbDynGrid grid("t");
    ASSERT_TRUE(createAndInit(grid, "neu", "10"));
    // A new file is only its header, with a record count of zero.
    EXPECT_EQ(readBytes(dir.file("neu.db")), newHeader("0000000002", "10"));
    EXPECT_EQ(grid.colcount(), 2);
    EXPECT_EQ(grid.rowcount(), 1);
    EXPECT_EQ(grid.getrowinf(0), "");
    EXPECT_TRUE(texts().empty());
}

TEST_F(DbFileFormat, AddingOneRowGivesTheDocumented1047Bytes) {
    TDbDynGrid grid("t");
    ASSERT_TRUE(createAndInit(grid, "beispiel", "10"));
    EXPECT_EQ(grid.db_addrow({"a", ""}), 0);
    std::string expected = newHeader("0000000002", "10", "0000000001") + "\x02" +
                           std::string("0000000001\t0\x05") + kBom + "a\x05" + kBom + "\x05";
    std::string bytes = readBytes(dir.file("beispiel.db"));
    // 1047 = 1024 header bytes + the 23-byte record; the row information gives offset 1025, just
    // past the 0x02, and length 22, which leaves the 0x02 out.
    EXPECT_EQ(bytes.size(), 1047u);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(grid.getrowinf(0), "N\tbeispiel\t0000000001\t0\t1025\t22\t");
}

TEST_F(DbFileFormat, HeaderCarriesContentTypeAndParameters) {
    TDbDynGrid grid("t");
    std::vector<std::string> params{"pfad=x", "Ä"};
    ASSERT_TRUE(grid.db_createfile(dir.file("p.db"), 4, {true, false, false, false},
                                   "  #mediaindex ", &params));
    std::string bytes = readBytes(dir.file("p.db"));
    // The content type is trimmed and uppercased and stored NUL-terminated at byte 100.
    EXPECT_EQ(bytes.substr(100, 12), std::string("#MEDIAINDEX") + '\0');
    // Parameters are joined with \r\n from byte 161 and "Ä" is written as the single byte 0xC4;
    // reading returns them uppercased.
    EXPECT_EQ(bytes.substr(161, 12), std::string("pfad=x\r\n\xC4\r\n") + '\0');
    ASSERT_TRUE(grid.db_init(dir.path(), {"p"}));
    EXPECT_EQ(grid.contenttype(), "#MEDIAINDEX");
    EXPECT_EQ(grid.contentparameter(), (std::vector<std::string>{"PFAD=X", "Ä"}));

    // 861 characters plus their \r\n fill all 863 bytes from 161 to the header's end; this is
    // refused and no file is left behind.
    std::vector<std::string> tooMany{std::string(861, 'x')};
    EXPECT_FALSE(grid.db_createfile(dir.file("q.db"), 1, {true}, "", &tooMany));
    EXPECT_EQ(texts().back(), "Zu viele Parameter angegeben!");
    EXPECT_FALSE(std::filesystem::exists(dir.file("q.db")));
}

TEST_F(DbFileFormat, CreateRefusesWrongCallsAndAsksBeforeOverwriting) {
    TDbDynGrid grid("t");
    EXPECT_FALSE(grid.db_createfile(dir.file("x.txt"), 1, {true}));
    EXPECT_FALSE(grid.db_createfile(dir.file("x.db"), 2, {true}));
    // The extension check ignores case, so ".DB" is accepted where ".txt" is not, and the index
    // vector must have one entry per column.
    ASSERT_TRUE(grid.db_createfile(dir.file("x.DB"), 1, {true}));
    dialogs.answers.push_back(pk::DialogButton::No);
    EXPECT_FALSE(grid.db_createfile(dir.file("x.DB"), 1, {false}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Aufruffehler: falsche Dateierweiterung!",
                                                 "Aufruffehler: falsche Indexeinstellung!",
                                                 "db_createfile: " + dir.file("x.DB") +
                                                     " existiert bereits, überschreiben?!"}));
    // Answering No keeps the first file: its settings byte is still '1' from {true}.
    EXPECT_EQ(readBytes(dir.file("x.DB"))[39], '1');
}

TEST_F(DbFileFormat, WrongRecordCountIsRepairedOnLoad) {
    // The header claims 5 records while only 4 follow.
    std::string bytes = newHeader("0000000002", "11", "0000000005");
    for (const char* pos : {"0000000001", "0000000002", "0000000003", "0000000004"}) {
        bytes += record(pos, {"a", "b"});
    }
    writeBytes(dir.file("zahl.db"), bytes);
    TDbDynGrid grid("t");
    ASSERT_TRUE(grid.db_init(dir.path(), {"zahl"}));
    EXPECT_EQ(grid.rowcount(), 4);
    EXPECT_EQ(readBytes(dir.file("zahl.db")).substr(17, 10), "0000000004");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "Warnung beim Laden von " + dir.file("zahl.db") +
                  ": Datenanzahl stimmt nicht! (ist/sol) 4 5\n\rFehler wurde korrigiert!"}));
}

TEST_F(DbFileFormat, DeletedRecordIsAFreeSlotNotARow) {
    // Length 24 for the free slot: "weg" gives 14 + 7 + 4 = 25 bytes, less the 0x02; its position
    // and flag show as x in the slot information.
    writeBytes(dir.file("frei.db"), newHeader("0000000002", "11", "0000000002") +
                                        record("0000000007", {"weg", ""}, '1') +
                                        record("0000000008", {"da", ""}));
    TDbDynGrid grid("t");
    ASSERT_TRUE(grid.db_init(dir.path(), {"frei"}));
    EXPECT_EQ(grid.rowcount(), 1);
    EXPECT_EQ(grid.getcell(0, 0), "da");
    ASSERT_EQ(grid.freeslotcount(), 1);
    EXPECT_EQ(grid.getfreeslot(0), "N\tfrei\tx\tx\t1025\t24\t");
}

TEST_F(DbFileFormat, UpdateReusesTheFirstLongerFreeSlotOrAppends) {
    TDbDynGrid grid("t");
    ASSERT_TRUE(createAndInit(grid, "slot", "11"));
    // 33 bytes without the 0x02: 13 + (3 + 11 + 1) + (3 + 1 + 1).
    ASSERT_EQ(grid.db_addrow({"langer Wert", "x"}), 0);  // record length 33
    ASSERT_EQ(grid.db_addrow({"kurz", "x"}), 1);
    ASSERT_TRUE(grid.db_updaterow(0, {"kürzer", "x"}));  // 29 bytes: goes into its own old slot
    EXPECT_EQ(grid.getrowinf(0), "N\tslot\t0000000001\t0\t1025\t33\t");
    std::string bytes = readBytes(dir.file("slot.db"));
    EXPECT_EQ(bytes.substr(1025, 33),
              "0000000001\t0\x05" + kBom + "kürzer\x05" + kBom + "x\x05" + std::string(4, '\0'));
    ASSERT_TRUE(
        grid.db_updaterow(0, {"langer Wert", "x"}));  // same length as the only slot: appended
    // A free slot of equal length is not taken. The record of "kurz" starts at 1058 and is 27
    // bytes long, so the appended one has its 0x02 at 1085 and starts at 1086.
    EXPECT_EQ(grid.getrowinf(0), "N\tslot\t0000000001\t0\t1086\t33\t");
    EXPECT_EQ(readBytes(dir.file("slot.db")).substr(17, 10), "0000000003");
    EXPECT_EQ(grid.getfreeslot(0), "");
    EXPECT_EQ(grid.getfreeslot(1), "N\tslot\tx\tx\t1025\t33\t");
}

TEST_F(DbFileFormat, DeleteFlagsTheRecordAndEmptiesTheRow) {
    TDbDynGrid grid("t");
    ASSERT_TRUE(createAndInit(grid, "del", "11"));
    ASSERT_EQ(grid.db_addrow({"a", "b"}), 0);
    ASSERT_TRUE(grid.db_delrow(0));
    EXPECT_EQ(grid.rowcount(), 1);
    EXPECT_EQ(grid.getrowinf(0), "");
    EXPECT_EQ(grid.getcell(0, 0), "");
    // Deleting zeroes the position number and sets the flag to '1' in place.
    EXPECT_EQ(readBytes(dir.file("del.db")).substr(1025, 13), std::string("0000000000\t1\x05"));
    TDbDynGrid again("t2");
    ASSERT_TRUE(again.db_init(dir.path(), {"del"}));
    EXPECT_EQ(again.freeslotcount(), 1);
    EXPECT_FALSE(again.db_checkrow(0));
}

TEST_F(DbFileFormat, FieldWithoutMarkerIsReadAsAnsi) {
    writeBytes(dir.file("ansi.db"), newHeader("0000000001", "1", "0000000001") + "\x02" +
                                        std::string("0000000001\t0\x05M\xFCller \x80\x05"));
    TDbDynGrid grid("t");
    ASSERT_TRUE(grid.db_init(dir.path(), {"ansi"}, pk::kMemModeAll));
    EXPECT_EQ(grid.getcell(0, 0), "Müller €");
}

TEST_F(DbFileFormat, SecondOpenerGetsTheFileReadOnly) {
    TDbDynGrid first("eins");
    ASSERT_TRUE(createAndInit(first, "geteilt", "11"));
    ASSERT_EQ(first.db_addrow({"a", "b"}), 0);
    TDbDynGrid second("zwei");
    // The first table still holds the file, so this one only gets it for reading.
    ASSERT_TRUE(second.db_init(dir.path(), {"geteilt"}));
    EXPECT_TRUE(second.isreadonly("geteilt"));
    EXPECT_EQ(
        texts().back(),
        "Achtung: ein anderer Prozess blockiert den Schreibzugriff auf " + dir.file("geteilt.db") +
            "! Die Datei wurde im Lesemodus geöffnet (Rückschreiben von Daten ist nicht möglich)!");
    std::string before = readBytes(dir.file("geteilt.db"));
    // In read-only mode changes stay in memory: the new row gets row information of "C" and x
    // fields, and the file keeps its bytes.
    EXPECT_EQ(second.db_addrow({"c", "d"}), 1);
    EXPECT_EQ(second.getrowinf(1), "C\tx\tx\tx\tx\tx\t");
    EXPECT_TRUE(second.db_updaterow(0, {"neu", "b"}));
    EXPECT_EQ(second.getcell(0, 0), "neu");
    EXPECT_EQ(readBytes(dir.file("geteilt.db")), before);
    dbrowdata row;
    // Reading the row added while read-only is refused as deleted.
    EXPECT_FALSE(second.db_getrow(1, row));
    EXPECT_EQ(texts().back(), "TDbDynGrid: getrow: Zeile wurde gelöscht");
}

TEST_F(DbFileFormat, TwoFilesWithDifferentColumnCountsAreRefused) {
    TDbDynGrid grid("t");
    ASSERT_TRUE(grid.db_createfile(dir.file("a.db"), 2, {true, true}));
    ASSERT_TRUE(grid.db_createfile(dir.file("b.db"), 3, {true, true, true}));
    ASSERT_TRUE(grid.db_init(dir.path(), {"a"}));
    ASSERT_EQ(grid.db_addrow({"x", "y"}), 0);
    // Refused as a whole: the table keeps its earlier load of "a" with its two columns and cell
    // "y".
    EXPECT_FALSE(grid.db_init(dir.path(), {"a", "b"}));
    EXPECT_EQ(texts().back(),
              "db_init() Exception: Sie haben mehrere Dateien mit unterschiedlichem CC geladen, "
              "laden Sie die Datein einzeln!");
    EXPECT_EQ(grid.colcount(), 2);
    EXPECT_EQ(grid.getcell(1, 0), "y");
}

TEST_F(DbFileFormat, RowsFromSeveralFilesShareOneNumberingAndNewRowsGoToTheLast) {
    TDbDynGrid grid("t");
    ASSERT_TRUE(createAndInit(grid, "Erste", "1"));
    ASSERT_EQ(grid.db_addrow({"eins"}), 0);
    ASSERT_TRUE(grid.db_createfile(dir.file("Plattenküche.db"), 1, {true}));
    ASSERT_TRUE(grid.db_init(dir.path(), {"Erste", "Plattenküche"}));
    // The second file is empty, so the two files together give one row.
    EXPECT_EQ(grid.rowcount(), 1);
    EXPECT_EQ(grid.db_addrow({"zwei"}), 1);
    std::string dname;
    int64_t rec = 0;
    ASSERT_TRUE(grid.db_getrecinf(1, dname, rec));
    // The new row goes to the last file named, whose name is reported in lower case.
    EXPECT_EQ(dname, "plattenküche");
    EXPECT_EQ(rec, 1);
    // 0x02, 13 bytes of position, tab, flag and 0x05, then BOM+"zwei"+0x05, which is 8 bytes.
    EXPECT_EQ(readBytes(dir.file("Plattenküche.db")).size(), 1024u + 1 + 13 + 8);
}

TEST_F(DbFileFormat, RowTooLongForTheRecordBufferIsRefused) {
    TDbDynGrid grid("t");
    ASSERT_TRUE(createAndInit(grid, "lang", "11"));
    // 102379 bytes of value: 13 + (3 + 102379 + 1) + (3 + 0 + 1) = 102400, the buffer size,
    // without the 0x02.
    std::string big(102400 - 13 - 8, 'x');  // exactly the record buffer: accepted
    EXPECT_EQ(grid.db_addrow({big, ""}), 0);
    EXPECT_EQ(grid.db_addrow({big + "y", ""}), -1);
    EXPECT_FALSE(grid.db_updaterow(0, {big + "y", ""}));
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"TDbDynGrid: addrow: Zeile zu lang für den "
                                        "Datensatzpuffer! (102401 Bytes, höchstens 102400)",
                                        "TDbDynGrid: updaterow: Zeile zu lang für den "
                                        "Datensatzpuffer! (102401 Bytes, höchstens 102400)"}));
    TDbDynGrid again("t2");
    ASSERT_TRUE(again.db_init(dir.path(), {"lang"}, pk::kMemModeAll));
    // Loading with every column in memory shows that the accepted value was stored whole.
    EXPECT_EQ(again.getcell(0, 0), big);
}

}  // namespace
