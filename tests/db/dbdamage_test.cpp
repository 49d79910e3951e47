// A real media index damaged the way crashes and disks damage files: cut off at any byte, or
// one byte of its records changed. Loading keeps every intact row, and a writer adds its rows
// behind the last whole record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "db_test_util.h"

namespace {

using pk::dbrowdata;
using pk::TDbDynGrid;
using Rows = std::multiset<dbrowdata>;

// A live record of the fixture and the row it reads as.
struct RRecord {
    size_t start = 0;      // its 0x02
    size_t fieldsEnd = 0;  // after its last 0x05 (zero padding may follow)
    size_t end = 0;        // the next 0x02 or the end of the file
    dbrowdata values;
};

// Gives the file these bytes without emptying it first: emptying and rewriting a file makes
// the file system flush it on close, which would dominate thousands of runs.
void overwrite(const std::string& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << file;
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(bytes.size())), 0);
    ::close(fd);
}

Rows readable(TDbDynGrid& grid) {
    Rows rows;
    for (int64_t r = 0; r < grid.rowcount(); ++r) {
        dbrowdata values;
        if (grid.db_checkrow(r) && grid.db_getrow(r, values)) {
            rows.insert(values);
        }
    }
    return rows;
}

class DbDamage : public dbtest::DbTest {
  protected:
    void SetUp() override {
        // Thousands of small loads in a row: freed memory stays with the process, so a load
        // does not fault in the pages of its 10,000-row capacity again.
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        original = dbtest::readBytes(std::string(PK_TEST_DATA) + "/db/media_index.db");
        dbtest::writeBytes(dir.file("index.db"), original);
        TDbDynGrid grid("t");
        ASSERT_TRUE(grid.db_init(dir.path(), {"index"}, pk::kMemModeAll));
        for (int64_t r = 0; r < grid.rowcount(); ++r) {
            RRecord record;
            if (!grid.db_checkrow(r) || !grid.db_getrow(r, record.values)) {
                continue;
            }
            const std::string inf = grid.getrowinf(r);
            const size_t offset = std::stoul(TDbDynGrid::getsubfield(inf, 5));
            record.start = offset - 1;
            record.end = offset + std::stoul(TDbDynGrid::getsubfield(inf, 6));
            record.fieldsEnd = original.rfind('\x05', record.end - 1) + 1;
            records.push_back(record);
        }
        ASSERT_GE(records.size(), 5u);
        ASSERT_GE(grid.freeslotcount(), 2);
        ASSERT_TRUE(texts().empty());
    }

    // Rows of the records for which `intact` holds.
    template <typename Intact>
    Rows rowsOf(Intact intact) const {
        Rows rows;
        for (const RRecord& record : records) {
            if (intact(record)) {
                rows.insert(record.values);
            }
        }
        return rows;
    }

    void removeBackups(const std::string& name) {
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path().filename().string().starts_with(name + ".db.")) {
                std::filesystem::remove(entry.path());
            }
        }
    }

    std::string original;
    std::vector<RRecord> records;
    const dbrowdata added{"Neu - Zeile", "/musik/neu.mp3", "", "Album\t03:00\t"};
};

TEST_F(DbDamage, FileCutAtAnyByteKeepsItsWholeRecordsAndTakesNewRowsBehindThem) {
    for (size_t cut = pk::dbformat::kHeaderSize; cut <= original.size(); ++cut) {
        overwrite(dir.file("cut.db"), std::string_view(original).substr(0, cut));
        Rows expected = rowsOf([cut](const RRecord& r) { return r.fieldsEnd <= cut; });
        {
            TDbDynGrid grid("t");
            ASSERT_TRUE(grid.db_init(dir.path(), {"cut"}, pk::kMemModeHeader)) << cut;
            ASSERT_EQ(readable(grid), expected) << cut;
            ASSERT_GE(grid.db_addrow(added), 0) << cut;
        }
        expected.insert(added);
        dialogs.shown.clear();
        TDbDynGrid again("t");
        ASSERT_TRUE(again.db_init(dir.path(), {"cut"}, pk::kMemModeHeader)) << cut;
        ASSERT_EQ(readable(again), expected) << cut;
        ASSERT_TRUE(texts().empty()) << cut << ": " << texts().front();
        removeBackups("cut");
    }
}

// The writer keeps a copy of the file before it cuts the torn record off.
TEST_F(DbDamage, WriterCutsATornRecordOffAfterACopyAndAWarning) {
    size_t last = 0;
    for (const RRecord& record : records) {
        last = std::max(last, record.start);
    }
    const std::string torn = original.substr(0, last + 12);  // inside the position number
    const auto number = std::count(original.begin(), original.begin() + last, '\x02') + 1;
    dbtest::writeBytes(dir.file("t.db"), torn);
    TDbDynGrid grid("t");
    ASSERT_TRUE(grid.db_init(dir.path(), {"t"}));
    std::string whole = original.substr(0, last);
    whole.replace(pk::dbformat::kDcPos, 10, pk::dbNumber10(number - 1));  // DC repaired, too
    EXPECT_EQ(dbtest::readBytes(dir.file("t.db")), whole);
    ASSERT_EQ(texts().size(), 3u);
    EXPECT_EQ(texts()[0],
              "Warnung beim Laden von " + dir.file("t.db") +
                  ": 1 nicht lesbare Datensätze übersprungen!\n\rLesefehler(Ende) bei " +
                  std::to_string(number));
    std::smatch match;
    const std::string cutText = texts()[1];
    ASSERT_TRUE(std::regex_match(
        cutText, match,
        std::regex("Das nicht lesbare Ende von .*/t\\.db wurde ab Byte " + std::to_string(last) +
                   " abgeschnitten\\. Die Datei vor dem Abschneiden liegt in (.*/t\\.db\\.backup"
                   "[0-9]{17})\\.")))
        << cutText;
    EXPECT_EQ(dbtest::readBytes(match[1].str()), torn);
    EXPECT_EQ(texts()[2].rfind(
                  "Warnung beim Laden von " + dir.file("t.db") + ": Datenanzahl stimmt nicht!", 0),
              0u);
}

// Every byte of the records changed to what damage most often leaves there: a stray record
// mark, field end or zero, a digit or letter off by one bit, a high bit.
TEST_F(DbDamage, OneChangedByteLosesAtMostTheRowItLiesIn) {
    const size_t area = original.find('\x02');
    for (size_t pos = area; pos < original.size(); ++pos) {
        const auto old = static_cast<unsigned char>(original[pos]);
        for (unsigned char value : {0x00, 0x02, 0x05, old ^ 0x01, old ^ 0x80}) {
            if (value == old) {
                continue;
            }
            std::string bytes = original;
            bytes[pos] = static_cast<char>(value);
            overwrite(dir.file("flip.db"), bytes);
            const Rows intact =
                rowsOf([pos](const RRecord& r) { return pos < r.start || pos >= r.end; });
            TDbDynGrid grid("t");
            ASSERT_TRUE(grid.db_init(dir.path(), {"flip"}, pk::kMemModeHeader, true))
                << pos << " " << int(value);
            const Rows got = readable(grid);
            ASSERT_TRUE(std::includes(got.begin(), got.end(), intact.begin(), intact.end()))
                << "byte " << pos << " -> " << int(value);
        }
    }
}

// A load for reading takes what it can and changes nothing: no cut, no repaired count, and no
// lock that would keep a writer out.
TEST_F(DbDamage, ReaderLeavesADamagedFileAsItIs) {
    size_t last = 0;
    for (const RRecord& record : records) {
        last = std::max(last, record.start);
    }
    const std::string torn = original.substr(0, last + 5);
    dbtest::writeBytes(dir.file("t.db"), torn);
    TDbDynGrid reader("t");
    ASSERT_TRUE(reader.db_init(dir.path(), {"t"}, pk::kMemModeHeader, true));
    EXPECT_EQ(readable(reader), rowsOf([last](const RRecord& r) { return r.start < last; }));
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].rfind("Warnung beim Laden von " + dir.file("t.db") +
                                   ": 1 nicht lesbare Datensätze übersprungen!",
                               0),
              0u);
    EXPECT_EQ(dbtest::readBytes(dir.file("t.db")), torn);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    TDbDynGrid writer("w");
    ASSERT_TRUE(writer.db_init(dir.path(), {"t"}));
    EXPECT_FALSE(writer.isreadonly("t"));
}

}  // namespace
