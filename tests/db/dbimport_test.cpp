// Conversion of revision A/B files and the table files of tests/data/db.
#include <gtest/gtest.h>

#include <algorithm>

#include "_ShareIntern/units/db/dbdyngridimport_unit.h"
#include "db_test_util.h"

namespace {

using dbtest::readBytes;
using dbtest::writeBytes;
using pk::TDbDynGrid;

// Returns the fixture's bytes from the db folder under PK_TEST_DATA, so tests can append to or
// patch them before writing a copy into the test folder.
std::string fixture(const std::string& name) {
    return readBytes(std::string(PK_TEST_DATA) + "/db/" + name);
}

// Builds on DbTest, which supplies the dir, dialogs and texts() members that each test below uses.
class DbImport : public dbtest::DbTest {
  protected:
    // Names in the test folder, hidden ones included.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        // directory_iterator also lists dot-prefixed entries, so leftover work files would show up
        // in the result.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        // Sorting makes comparisons with an expected vector independent of the order the
        // filesystem yields.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DbImport, RevisionBConvertsWithBackup) {
    // The appended bytes add two more records after the fixture's own. The converted file must
    // then hold three rows, with the last appended record as row 2.
    writeBytes(dir.file("alt.db"), fixture("revb_small.db") +
                                       "\xBF"
                                       "0000000003\xBF"
                                       "0\xA1"
                                       "c\xA1"
                                       "d\xA1\r"
                                       "\xBF"
                                       "0000000004\xBF"
                                       "0\xA1"
                                       "e\xA1"
                                       "f\xA1\r");
    TDbDynGrid grid("t");
    // db_init in its default mode converts the old file before loading it, unlike the load for
    // reading tested further down.
    ASSERT_TRUE(grid.db_init(dir.path(), {"alt"}));
    // The conversion notice is the first dialog text, and it names the file in quotes.
    EXPECT_EQ(texts().front(),
              "\"alt.db\"\n\rEs muss eine Datenkonvertierung durchgeführt werden. Dieser Vorgang "
              "passiert voll "
              "automatisch, benötigt aber einige Zeit!\n\r\n\rNach Abschluss der Konvertierung "
              "können Sie wie "
              "gewohnt weiter arbeiten.");
    ASSERT_EQ(grid.rowcount(), 3);
    // getcell takes the column first and the row second: (0, 2) is column 0 of the third row.
    EXPECT_EQ(grid.getcell(0, 0), "Pop\tRock");
    EXPECT_EQ(grid.getcell(1, 0), "x");
    EXPECT_EQ(grid.getcell(0, 2), "e");
    std::string bytes = readBytes(dir.file("alt.db"));
    // Byte 15 holds the revision letter, the same byte the damaged case below patches. A converted
    // file carries C, the lowest revision a reading load accepts.
    EXPECT_EQ(bytes.substr(15, 1), "C");
    EXPECT_EQ(bytes.substr(17, 10), "0000000003");
    EXPECT_EQ(bytes.substr(39, 3), std::string("10") + '\0');
    // Converted records are renumbered 1, 2, 3 in row order, whatever numbers the appended old
    // records carried.
    for (int64_t r = 0; r < 3; ++r) {
        std::string dname;
        int64_t rec = 0;
        ASSERT_TRUE(grid.db_getrecinf(r, dname, rec));
        EXPECT_EQ(rec, r + 1);
    }
    // A backup name is "alt.db.oldrevision" plus 17 more characters. Only its first 20 bytes are
    // compared, which take in the revision byte at 15.
    int backups = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        std::string name = entry.path().filename().string();
        if (name.rfind("alt.db.oldrevision", 0) == 0) {
            ++backups;
            EXPECT_EQ(name.size(), std::string("alt.db.oldrevision").size() + 17);
            EXPECT_EQ(readBytes(entry.path().string()).substr(0, 20),
                      fixture("revb_small.db").substr(0, 20));
        }
    }
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(folderNames().size(), 2u);  // the file and its backup, nothing left of the work
}

// A conversion that fails (an old record it cannot read; a file whose revision byte was
// damaged) leaves the file as it was, under its name, and nothing beside it.
TEST_F(DbImport, FailedConversionLeavesTheFileAsItWas) {
    // Patching byte 15 of a current fixture makes the file claim revision B, so it goes to the
    // converter, which must fail on it.
    std::string damaged = fixture("media_index.db");
    damaged[15] = 'B';
    // Revision B bytes followed by a record whose second field is two digits long, where the
    // records in the conversion test carry ten.
    const std::string cases[] = {fixture("revb_small.db") +
                                     "\xBF"
                                     "12\xBF"
                                     "0\xA1"
                                     "zu kurz position\xA1\r",
                                 damaged};
    for (const std::string& bytes : cases) {
        // Dialogs are cleared per case, so texts() holds just this case's two messages.
        dialogs.shown.clear();
        writeBytes(dir.file("kaputt.db"), bytes);
        // Failure comes back through the return value and two dialogs: the converter's message
        // naming the file, then the caller's failure notice.
        EXPECT_FALSE(pk::TDBdyngridimport::create(dir.file("kaputt.db")));
        EXPECT_EQ(texts(),
                  (std::vector<std::string>{
                      "TDBdyngridimport DoConvert(): Die Altdaten konnten nicht "
                      "konvertiert werden, ein Backup der Daten wird in der Datei " +
                          dir.file("kaputt.db") + " gehalten!",
                      "Datenkonvertierung von " + dir.file("kaputt.db") + " fehlgeschlagen"}));
        // The bytes are unchanged and the file is alone in the folder, so no backup or work file
        // outlives a failed conversion.
        EXPECT_EQ(readBytes(dir.file("kaputt.db")), bytes);
        EXPECT_EQ(folderNames(), std::vector<std::string>{"kaputt.db"});
        TDbDynGrid grid("t");
        // A default db_init, which converts in the first test, fails here too and still leaves the
        // bytes as they were.
        EXPECT_FALSE(grid.db_init(dir.path(), {"kaputt"}));
        EXPECT_EQ(readBytes(dir.file("kaputt.db")), bytes);
    }
}

// Only a writer converts: a load for reading refuses the old file and leaves it alone.
TEST_F(DbImport, LoadForReadingDoesNotConvert) {
    writeBytes(dir.file("alt.db"), fixture("revb_small.db"));
    TDbDynGrid grid("t");
    // The trailing true makes this a load for reading. It must refuse revision B with the message
    // below instead of converting.
    EXPECT_FALSE(grid.db_init(dir.path(), {"alt"}, pk::kMemModeHeader, true));
    ASSERT_FALSE(texts().empty());
    // Load errors end in "\n\rQuelle:" followed by the name the grid was constructed with, here
    // "t".
    EXPECT_EQ(texts()[0],
              "TDbDynGrid: db_addloadfromfile: Es werden nur Dateien ab Revision C unterstützt, "
              "ältere Daten müsse für die Verwendung konvertiert werden!\n\rQuelle:t");
    EXPECT_EQ(readBytes(dir.file("alt.db")), fixture("revb_small.db"));
    EXPECT_EQ(folderNames(), std::vector<std::string>{"alt.db"});
}

TEST_F(DbImport, RevisionDPassesTheCheckButNotTheLoad) {
    writeBytes(dir.file("rev_d.db"), fixture("rev_d.db"));
    // Starts true so the test sees that the check writes false.
    bool convertible = true;
    // The check accepts a revision D header but marks it as not convertible, so passing the check
    // does not mean create can take the file.
    EXPECT_TRUE(pk::TDBdyngridimport::checkheaderrevision(dir.file("rev_d.db"), convertible));
    EXPECT_FALSE(convertible);
    EXPECT_FALSE(pk::TDBdyngridimport::create(dir.file("fehlt.db")));
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "TDBdyngridimport DoConvert(): " + dir.file("fehlt.db") + " existiert nicht!",
                  "Datenkonvertierung von " + dir.file("fehlt.db") + " fehlgeschlagen"}));
}

// Every malformed fixture is refused with its own message, and loading never crashes.
TEST_F(DbImport, MalformedFilesAreRefusedWithTheirMessage) {
    // The suffix every db_addloadfromfile message gets for a grid named "t".
    const std::string src = "\n\rQuelle:t";
    struct Case {
        const char* file;
        std::string message;
    };
    // The two header-check failures carry no suffix. A settings count mismatch and an oversized CC
    // share one message.
    const Case cases[] = {
        {"bad_magic", "checkheader(): Headerprüfung fehlgeschlagen"},
        {"rev_zero", "checkheader(): Headerprüfung fehlgeschlagen"},
        {"rev_d", "TDbDynGrid: db_addloadfromfile: Ungültige Dateirev: D" + src},
        {"short_header", "TDbDynGrid: db_addloadfromfile: Header Ungültig (Size)" + src},
        {"dc_not_number",
         "TDbDynGrid: db_addloadfromfile: Dies ist keine für diesen Betriebsmodus gültige Datei! "
         "(DC)" +
             src},
        {"cc_not_number",
         "TDbDynGrid: db_addloadfromfile: Dies ist keine für diesen Betriebsmodus gültige Datei! "
         "(CC)" +
             src},
        {"settings_count_mismatch",
         "TDbDynGrid: db_addloadfromfile: Interner Fehler, Indexeinstellungsfehler" + src},
        {"huge_cc",
         "TDbDynGrid: db_addloadfromfile: Interner Fehler, Indexeinstellungsfehler" + src},
    };
    for (const Case& c : cases) {
        dialogs.shown.clear();
        writeBytes(dir.file(std::string(c.file) + ".db"), fixture(std::string(c.file) + ".db"));
        TDbDynGrid grid("t");
        EXPECT_FALSE(grid.db_init(dir.path(), {c.file})) << c.file;
        // Each refusal leaves at least two texts, and the specific reason comes first.
        ASSERT_GE(texts().size(), 2u) << c.file;
        EXPECT_EQ(texts()[0], c.message) << c.file;
        // Even when the header claims a huge count, the grid's capacity stays at most 10000 after
        // the refusal.
        EXPECT_LE(grid.capacity(), 10000) << c.file;
    }
}

// A record that cannot be read is skipped with its reason, and a writer cuts an unreadable end
// off the file (the last record without fields is what an append cut off by a crash leaves).
TEST_F(DbImport, UnreadableRecordsAreSkippedWithTheirReason) {
    // Each fixture has one damaged record. The reason names the field in parentheses, then record
    // 1 and, where there is one, the offending text.
    const std::pair<std::string, std::string> cases[] = {
        {"bad_position", "Lesefehler(Pos) bei 1 (00000001)"},
        {"bad_delete_flag", "Lesefehler(LoeschFlag) bei 1 (x)"},
        {"record_without_terminator", "Lesefehler(Ende) bei 1"},
    };
    for (const auto& [name, reason] : cases) {
        dialogs.shown.clear();
        const std::string file = dir.file(name + ".db");
        writeBytes(file, fixture(name + ".db"));
        TDbDynGrid grid("t");
        // The load still succeeds; only the damaged row fails db_checkrow.
        ASSERT_TRUE(grid.db_init(dir.path(), {name})) << name;
        EXPECT_FALSE(grid.db_checkrow(0)) << name;
        ASSERT_FALSE(texts().empty()) << name;
        EXPECT_EQ(texts()[0], "Warnung beim Laden von " + file +
                                  ": 1 nicht lesbare Datensätze übersprungen!\n\r" + reason);
        // The file is exactly 1024 bytes afterwards, because the writer cut off the unreadable
        // end.
        EXPECT_EQ(readBytes(file).size(), 1024u) << name;
    }
}

TEST_F(DbImport, ValidFixturesLoad) {
    writeBytes(dir.file("three_rows.db"), fixture("three_rows.db"));
    writeBytes(dir.file("two_empty_segments.db"), fixture("two_empty_segments.db"));
    writeBytes(dir.file("dc_too_large.db"), fixture("dc_too_large.db"));
    TDbDynGrid grid("t");
    ASSERT_TRUE(grid.db_init(dir.path(), {"three_rows"}, pk::kMemModeAll));
    ASSERT_EQ(grid.rowcount(), 3);
    EXPECT_EQ(grid.getcell(0, 1), "Müller");
    EXPECT_EQ(grid.getcell(1, 2), "/musik/ärzte.flac");
    // Column 3 holds tab-separated subfields, and getsubfield's index 2 picks "03:14" out of them.
    EXPECT_EQ(TDbDynGrid::getsubfield(grid.getcell(3, 0), 2), "03:14");
    EXPECT_EQ(grid.contenttype(), "#MEDIAINDEX");
    EXPECT_EQ(grid.freeslotcount(), 1);
    // The same grid is reused; each db_init switches it to another file.
    ASSERT_TRUE(grid.db_init(dir.path(), {"two_empty_segments"}));
    EXPECT_EQ(grid.getcell(0, 0), "a");
    // The row info is a tab-separated line that starts with a status letter, the file's base name
    // without ".db" and the ten-digit record number.
    EXPECT_EQ(grid.getrowinf(0), "N\ttwo_empty_segments\t0000000001\t0\t1026\t23\t");
    ASSERT_TRUE(grid.db_init(dir.path(), {"dc_too_large"}));
    EXPECT_LE(grid.capacity(), 10000);
    // The header claims far more records than the file holds. The load still succeeds, keeps
    // capacity bounded and reports 1 against 9999999999 in its last text.
    EXPECT_TRUE(texts().back().find("(ist/sol) 1 9999999999") != std::string::npos);
}

}  // namespace
