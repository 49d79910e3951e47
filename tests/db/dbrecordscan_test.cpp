// The one-pass record scan and the cells that reference shared blocks.
#include "_ShareIntern/units/db/dbrecordscan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbcellcolumn.h"

namespace {

using pk::RDbRecordScan;

// UTF-8 byte order mark, put in front of fields in the scan test below.
const std::string kBom = "\xEF\xBB\xBF";

TEST(DbRecordScan, VectorClassificationMatchesThePlainOne) {
    unsigned char window[16];
    // Each window steps by 17 modulo 256, so over the 256 starting values every byte value meets
    // every one of the 16 lanes. Both classifiers must then give the same control and high masks.
    for (int first = 0; first < 256; ++first) {
        for (int i = 0; i < 16; ++i) {
            window[i] = static_cast<unsigned char>(first + i * 17);
        }
        pk::RDbByteMasks fast = pk::dbClassify16(window);
        pk::RDbByteMasks plain = pk::dbClassify16Plain(window);
        ASSERT_EQ(fast.control, plain.control) << first;
        ASSERT_EQ(fast.high, plain.high) << first;
    }
}

// The same record at every position against the 16- and 32-byte windows: the marker of a field
// may straddle two windows.
TEST(DbRecordScan, FindsEndsZerosAndNonAsciiFieldsAtEveryAlignment) {
    // Shifts up to 69 move every byte of the record across several 16- and 32-byte boundaries.
    for (size_t shift = 0; shift < 70; ++shift) {
        std::string head(shift, 'h');
        // Five 0x05 bytes come before the 0x02 that ends the record. The zero in "z\0z" sets
        // hasZero, and "next" after the end must not add a sixth field.
        std::string data = head + "\x05" + kBom + "ascii only\x05" + kBom + "K\xC3\xA4se\x05" +
                           "M\xFCller\x05" + "\xEF\xBB" + "x\x05" + std::string("z\0z", 3) +
                           "\x02" + "next\x05\x80";
        // Eight slots for five ends, so the last three stay zero and read as position 0 without
        // the flag.
        uint32_t ends[8] = {};
        RDbRecordScan scan;
        pk::dbScanRecord(data, ends, 8, scan);
        ASSERT_TRUE(scan.complete) << shift;
        EXPECT_EQ(scan.length, data.find('\x02')) << shift;
        EXPECT_TRUE(scan.hasZero) << shift;
        ASSERT_EQ(scan.fields, 5u) << shift;
        std::vector<size_t> positions;
        std::vector<bool> nonAscii;
        // Each entry packs a byte position under kPosMask and a flag bit kNonAscii for the field
        // that end closes.
        for (uint32_t e : ends) {
            positions.push_back(e & RDbRecordScan::kPosMask);
            nonAscii.push_back((e & RDbRecordScan::kNonAscii) != 0);
        }
        // The first end lies right after the head, at shift; each later one lies at the next 0x05.
        size_t at = shift;
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(positions[k], at) << shift << " field " << k;
            at = data.find('\x05', at + 1);
        }
        // Head, marked ASCII, marked umlaut, Windows-1252 umlaut, broken marker.
        std::vector<bool> expected = {false, false, true, true, true, false, false, false};
        EXPECT_EQ(nonAscii, expected) << shift;
    }
}

TEST(DbRecordScan, UnfinishedRecordAndMoreFieldsThanRoom) {
    std::string data =
        "0000000001\t0\x05"
        "a\x05"
        "b\x05"
        "c\x05";
    // Only two slots for four ends: the count still reaches 4, and just the first two ends are
    // stored.
    uint32_t ends[2] = {};
    RDbRecordScan scan;
    pk::dbScanRecord(data, ends, 2, scan);
    EXPECT_FALSE(scan.complete);
    EXPECT_FALSE(scan.hasZero);
    EXPECT_EQ(scan.length, data.size());
    EXPECT_EQ(scan.fields, 4u);
    // "0000000001\t0" is 12 bytes, so the first 0x05 sits at 12, "a" at 13 and the second 0x05 at
    // 14.
    EXPECT_EQ(ends[1], 14u);
}

// Every sequence at every offset of ASCII text, so it meets the 16-byte steps at each place,
// straddles them and is cut off by the end of the field.
TEST(DbRecordScan, Utf8CheckAgreesWithThePlainOneAtEveryOffset) {
    // Each byte sequence is paired with whether both checkers must accept it.
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"\xC3\xA4", true},      {"\xE2\x82\xAC", true},  {"\xF0\x9F\x8E\xB5", true},
        {"\xC3", false},         {"\xE2\x82", false},     {"\xC0\xAF", false},
        {"\xE0\x80\x80", false}, {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
        {"\x80", false},         {"\xC3\xA4\xFF", false}, {"\xC3\x41", false},
    };
    for (const auto& c : cases) {
        for (size_t size = 0; size < 40; ++size) {
            for (size_t at = 0; at <= size; ++at) {
                // at runs from 0 to size, so with size up to 39 the sequence lands before, on and
                // across 16-byte boundaries.
                std::string text = std::string(at, 'a') + c.bytes + std::string(size - at, 'b');
                ASSERT_EQ(pk::dbWellFormedUtf8Plain(text), c.valid) << size << " " << at;
                ASSERT_EQ(pk::dbWellFormedUtf8(text), c.valid) << size << " " << at;
                // Cut inside the sequence: never valid, and never read past the end.
                std::string_view cut(text.data(), at + c.bytes.size() - 1);
                ASSERT_EQ(pk::dbWellFormedUtf8(cut), pk::dbWellFormedUtf8Plain(cut)) << at;
            }
        }
    }
}

pk::TDbSharedBlock blockOf(const std::string& text) {
    // make_shared_for_overwrite leaves the array uninitialised, and copy then fills all size
    // bytes.
    pk::TDbSharedBlock block{std::make_shared_for_overwrite<char[]>(text.size()), text.size()};
    text.copy(block.bytes.get(), text.size());
    return block;
}

TEST(TDbCellColumn, CellsReferenceASharedBlockInPlaceUntilCopiedOut) {
    // One MiB of filler, then "Abba" at offset 1<<20 and "Nena" five bytes later.
    pk::TDbSharedBlock block = blockOf(std::string(1 << 20, 'x') + "Abba|Nena");
    std::string_view bytes(block.bytes.get(), block.size);
    pk::TDbCellColumn first;
    pk::TDbCellColumn second;
    first.resize(3);
    second.resize(3);
    // setInBlock stores a view into the block and takes a share of it; set stores the cell's own
    // bytes.
    first.setInBlock(0, block, bytes.substr(1 << 20, 4));
    first.setMarker(1);
    first.set(2, "eigen");
    second.setInBlock(0, block, bytes.substr((1 << 20) + 5, 4));
    // Pointer equality shows that the cell points into the block instead of holding a copy.
    EXPECT_EQ(first.get(0).data(), block.bytes.get() + (1 << 20));
    EXPECT_EQ(second.get(0), "Nena");
    // Three holders share the block's bytes; each column counts its share.
    EXPECT_NEAR(double(first.memoryBytes()), block.size / 3.0, 4096 + 24);

    // Copying rows 0 to 3 out moves the block cell into the column's own storage and drops its
    // share. The marker and the own cell stay, and use_count falls from 3 to 2.
    first.copyOut(block, 0, 3);
    EXPECT_EQ(first.get(0), "Abba");
    EXPECT_NE(first.get(0).data(), block.bytes.get() + (1 << 20));
    EXPECT_TRUE(first.isMarker(1));
    EXPECT_EQ(first.get(2), "eigen");
    EXPECT_EQ(block.bytes.use_count(), 2) << "the first column let the block go";
    // Overwriting the only block cell leaves no reference, so even an empty copyOut range lets the
    // block go and only the test's handle remains.
    second.set(0, "neu");
    second.copyOut(block, 0, 0);  // no cell left in the block: it goes without any row
    EXPECT_EQ(block.bytes.use_count(), 1);
}

TEST(TDbCellColumn, CompactionCopiesBlockCellsAndLetsTheBlockGo) {
    std::string text;
    for (int r = 0; r < 100; ++r) {
        text += "wert" + std::to_string(r) + "|";
    }
    pk::TDbSharedBlock block = blockOf(text);
    pk::TDbCellColumn column;
    // Rows 0 to 99 will point into the block; rows 100 to 199 get large own values.
    column.resize(200);
    size_t at = 0;
    for (size_t r = 0; r < 100; ++r) {
        size_t bar = text.find('|', at);
        column.setInBlock(r, block, std::string_view(block.bytes.get() + at, bar - at));
        at = bar + 1;
    }
    for (size_t r = 100; r < 200; ++r) {
        column.set(r, std::string(30000, 'g'));  // 3 MB of values that turn into garbage
    }
    // Clearing leaves about 3 MB of dead storage. The compaction that follows copies the block
    // cells into own chunks, dropping the column's share.
    for (size_t r = 100; r < 200; ++r) {
        column.clear(r);
    }
    EXPECT_EQ(block.bytes.use_count(), 1) << "compacted into own chunks";
    EXPECT_EQ(column.get(0), "wert0");
    EXPECT_EQ(column.get(99), "wert99");
}

}  // namespace
