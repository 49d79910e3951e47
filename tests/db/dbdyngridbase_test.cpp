/*
 * Exercises the in-memory part of the table, with no files involved: row and column counts, the
 * row capacity and the step it grows by, the warnings for negative counts, and the guard that the
 * count setters require to be held. TDbCellColumn, the per-column value store, is checked for
 * keeping values, markers and empties apart, and for how little memory overwritten values leave
 * behind.
 */
#include "_ShareIntern/units/db/dbdyngridbase_unit.h"

#include <gtest/gtest.h>

#include "_ShareIntern/units/db/dbcellcolumn.h"
#include "platform/scripted_dialogs.h"

namespace {

using pk::TDbDynGridBase;
using pk::TExtCriticalSectionLock;

// rowcount reports 0 while there are no columns, yet the count of 5 set before is kept and shows
// once one column exists; the guard's debug name is built from the table's name.
TEST(TDbDynGridBase, NewTableReportsNoRowsUntilAColumnExists) {
    TDbDynGridBase grid("Backupgrid");
    EXPECT_EQ(grid.guard().debugName(), "TDbDynGrid Backupgrid cs_Base");
    // The _i setters assert that this guard is held, as CountSettersAssertTheGuard shows, so every
    // test that calls them takes the lock first.
    TExtCriticalSectionLock lock(grid.guard());
    grid.setrowcount_i(5);
    EXPECT_EQ(grid.rowcount(), 0);
    grid.setcolcount_i(1);
    EXPECT_EQ(grid.rowcount(), 5);
    EXPECT_EQ(grid.colcount(), 1);
}

TEST(TDbDynGridBase, CapacityGrowsAndShrinksInSteps) {
    TDbDynGridBase grid("t");
    TExtCriticalSectionLock lock(grid.guard());
    grid.setcolcount_i(2);
    struct Case {
        int64_t rows, capacity;
    };
    // Capacity is a whole multiple of 10000 that covers the count: 10001 rows need 20000, going
    // back to 1 row shrinks it to 10000, and 0 rows give 0.
    for (Case c : {Case{1, 10000}, Case{10001, 20000}, Case{1, 10000}, Case{0, 0}}) {
        grid.setrowcount_i(c.rows);
        EXPECT_EQ(grid.capacity(), c.capacity) << c.rows;
    }
}

// Adding rows one by one ends with the capacity and step that setting the count gives, also
// when the step was raised before (as loading does from a header's count) or grows on the way.
TEST(TDbDynGridBase, AddingRowsOneByOneMatchesSettingTheCount) {
    for (int64_t expected : {0, 1000000}) {
        TDbDynGridBase added("a");
        TDbDynGridBase set("s");
        TExtCriticalSectionLock lockAdded(added.guard());
        TExtCriticalSectionLock lockSet(set.guard());
        for (TDbDynGridBase* grid : {&added, &set}) {
            grid->setcolcount_i(1);
            grid->setrowcount_i(15000);
            // Both tables get the same step before rows are added one at a time to one and set by
            // count on the other.
            grid->setgrowstep(expected);
        }
        // Every count from 15001 to 120001 is compared, so the first count at which growing row by
        // row picks another capacity or step than setting the count stops the test.
        for (int64_t n = 15001; n <= 120001; ++n) {
            added.addrowcount_i();
            set.setrowcount_i(n);
            ASSERT_EQ(added.rowcount(), n);
            ASSERT_EQ(added.capacity(), set.capacity()) << expected << " " << n;
            ASSERT_EQ(added.growstep(), set.growstep()) << expected << " " << n;
        }
    }
}

TEST(TDbDynGridBase, GrowStepFollowsExpectationAndNeverShrinks) {
    TDbDynGridBase grid("t");
    struct Case {
        int64_t expected, step;
    };
    // Up to 50000 expected rows keep the step at 10000; 50001 gives 50000, 600000 gives 500000 and
    // 1000001 gives 1000000. The 20000 after 600000 leaves 500000 in place because the step never
    // shrinks here. No guard is held for these calls.
    for (Case c : {Case{50000, 10000}, Case{50001, 50000}, Case{600000, 500000},
                   Case{20000, 500000}, Case{1000001, 1000000}}) {
        grid.setgrowstep(c.expected);
        EXPECT_EQ(grid.growstep(), c.step) << c.expected;
    }
    grid.resetgrowstep();
    EXPECT_EQ(grid.growstep(), 10000);
}

TEST(TDbDynGridBase, NegativeCountsWarnAndChangeNothing) {
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    TDbDynGridBase grid("Backupgrid");
    TExtCriticalSectionLock lock(grid.guard());
    grid.setcolcount_i(3);
    grid.setrowcount_i(7);
    // Each negative value is refused with a warning that names the table, and the counts of 7 and
    // 3 stay.
    grid.setrowcount_i(-1);
    grid.setcolcount_i(-2);
    EXPECT_EQ(grid.rowcount(), 7);
    EXPECT_EQ(grid.colcount(), 3);
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "TDbDynGrid: setrowcount: Wert unterschreitet 0!\n\rQuelle:Backupgrid",
                  "TDbDynGrid: setcolcount: Wert unterschreitet 0!\n\rQuelle:Backupgrid"}));
}

TEST(TDbDynGridBase, CountSettersAssertTheGuard) {
    TDbDynGridBase grid("t");
    try {
        grid.setrowcount_i(1);
        // Reached only if setrowcount_i did not throw.
        FAIL();
    } catch (const pk::EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "TDbDynGridBase.setrowcount_i() fcs_Base not active!");
    }
    EXPECT_THROW(grid.setcolcount_i(1), pk::EAssertionFailed);
}

TEST(TDbCellColumn, KeepsValuesMarkersAndEmptiesApart) {
    pk::TDbCellColumn column;
    column.resize(4);
    column.set(0, "Abba - Waterloo");
    column.setMarker(1);
    column.set(2, std::string(5000, 'x'));  // larger than the first chunk
    column.set(3, "ä");
    column.set(0, "neu");
    EXPECT_EQ(column.get(0), "neu");
    EXPECT_TRUE(column.isMarker(1));
    // A marker reads back as the single byte 0x1B.
    EXPECT_EQ(column.get(1), "\x1B");
    EXPECT_EQ(column.get(2).size(), 5000u);
    EXPECT_EQ(column.get(3), "ä");
    column.clear(3);
    EXPECT_TRUE(column.isEmpty(3));
    // One byte over kMaxValue throws instead of storing the value.
    EXPECT_THROW(column.set(0, std::string(pk::TDbCellColumn::kMaxValue + 1, 'a')),
                 std::length_error);
}

TEST(TDbCellColumn, OverwrittenValuesAreCompactedAway) {
    pk::TDbCellColumn column;
    column.resize(100);
    for (int round = 0; round < 50; ++round) {
        for (size_t r = 0; r < 100; ++r) {
            column.set(r, std::string(1000, static_cast<char>('a' + round % 26)));
        }
    }
    // 50 rounds of 100 rows of 1000 bytes write 5,000,000 bytes while only 100,000 are live; the
    // column must stay under 3 << 20 = 3,145,728 bytes.
    EXPECT_LT(column.memoryBytes(), 3u << 20);  // 5 MB were written
    // The last round is 49, and 49 % 26 = 23 gives 'x'.
    EXPECT_EQ(column.get(99), std::string(1000, static_cast<char>('a' + 49 % 26)));
}

}  // namespace
