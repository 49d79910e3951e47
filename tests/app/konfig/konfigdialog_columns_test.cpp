// The column lists of the configuration dialog and the number syntax of its fields.
#include <gtest/gtest.h>

#include "app/konfigdialog_columns.h"
#include "app/konfigdialog_numbers.h"
#include "indexing/infobuilder_unit.h"

namespace pk {
namespace {

// Builds the expected width text from defaultcolwith itself, so the expectations follow that
// function instead of a fixed number.
std::string defaultWidth(char tag) {
    return std::to_string(defaultcolwith(tag));
}

TEST(KonfigColumns, LoadTakesTheSelectionInOrderWithItsWidths) {
    TZinfColumns c;
    // Three tags and four comma-separated width entries: the third entry is a blank, so column 'H'
    // takes its default width, and the other kRowinfItems - 3 columns stay in the available list.
    c.load("12H", "45,60, ,");
    ASSERT_EQ(c.shown().size(), 3u);
    EXPECT_EQ(c.shown()[0].width, "45");
    EXPECT_EQ(c.shown()[1].width, "60");
    EXPECT_EQ(c.shown()[2].width, defaultWidth('H'));  // blank width text
    EXPECT_EQ(c.available().size(), size_t(kRowinfItems) - 3);
    EXPECT_EQ(c.auswahl(), "12H");
    EXPECT_EQ(c.breiten(), "45,60," + defaultWidth('H') + ",");
}

TEST(KonfigColumns, UnknownTagsAndRepeatsAreSkipped) {
    TZinfColumns c;
    // The '?' is not a column tag and the second '1' repeats the first, so only one column
    // remains; an empty width list gives it the default width.
    c.load("1?1", "");
    EXPECT_EQ(c.auswahl(), "1");
    EXPECT_EQ(c.breiten(), defaultWidth('1') + ",");
}

TEST(KonfigColumns, MovesKeepWidthsAndSortTheAvailableListByItsFirstColumn) {
    TZinfColumns c;
    c.load("12", "70,80");
    // moveDown and moveUp return the row's new index; at either end the row stays put, so
    // moveDown(1) of two rows returns 1 and moveUp(0) returns 0.
    EXPECT_EQ(c.moveDown(0), 1);
    EXPECT_EQ(c.auswahl(), "21");
    EXPECT_EQ(c.moveDown(1), 1);  // already last
    EXPECT_EQ(c.moveUp(1), 0);
    EXPECT_EQ(c.moveUp(0), 0);
    c.setWidth(1, "99");
    const int back = c.remove(1);  // ">>" keeps the width it had
    ASSERT_GE(back, 0);
    EXPECT_EQ(c.available()[back].tag, '2');
    EXPECT_EQ(c.available()[back].width, "99");
    // Compares the width texts as strings, so the available list must be in ascending text order
    // after the removed column is put back.
    for (size_t i = 1; i < c.available().size(); ++i)
        EXPECT_LE(c.available()[i - 1].width, c.available()[i].width);
    EXPECT_EQ(c.add(back), 1);  // "<<" gives the default width again
    EXPECT_EQ(c.breiten(), "70," + defaultWidth('2') + ",");
    // Only one column is left shown, so index -1 for add and index 7 for remove are out of range
    // and both return -1.
    EXPECT_EQ(c.add(-1), -1);
    EXPECT_EQ(c.remove(7), -1);
}

TEST(KonfigNumbers, PlatformIntegerSyntax) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Leading blanks and a sign before "$" are accepted; trailing blanks, a sign after "$",
    // doubled signs, a bare prefix and any value past the int32 range give no value.
    const Case cases[] = {
        {"42", 42},
        {"  -7", -7},
        {"+5", 5},
        {"$1F", 31},
        {"0x10", 16},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", {}},
        {"", {}},
        {" ", {}},
        {"12 ", {}},
        {"1a", {}},
        {"--1", {}},
        {"+-1", {}},
        {"$", {}},
        {"0x", {}},
        {"$-1", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platformInteger(c.text), c.value) << c.text;
}

TEST(KonfigNumbers, LeadingInteger) {
    // Reads a sign and digits up to the first other character; with no digits, or with more digits
    // than fit, the result is 0.
    EXPECT_EQ(leadingInteger("150 ms"), 150);
    EXPECT_EQ(leadingInteger(" -20x"), -20);
    EXPECT_EQ(leadingInteger("ms"), 0);
    EXPECT_EQ(leadingInteger(""), 0);
    EXPECT_EQ(leadingInteger("99999999999"), 0);
}

}  // namespace
}  // namespace pk
