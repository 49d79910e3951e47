/*
 * Tests the dd.mm.yyyy hh:mm:ss text form of dates, including rejection of impossible dates and a
 * date given without a time. It also checks day numbers counted from December 1899, where
 * 01.01.2000 is 36526.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, FormatAndParseRoundTrip) {
    auto when = pk::parseDateTime("07.03.2021 09:05:01");
    ASSERT_TRUE(when);
    EXPECT_EQ(pk::formatDateTime(*when), "07.03.2021 09:05:01");
    EXPECT_EQ(pk::formatDate(*when), "07.03.2021");
    EXPECT_FALSE(pk::parseDateTime("32.13.2021"));
    EXPECT_FALSE(pk::parseDateTime("abc"));
}

TEST(DateTime, DayNumbersCountFromDecember1899) {
    auto when = pk::parseDateTime("01.01.2000");
    ASSERT_TRUE(when);
    EXPECT_EQ(pk::dayNumber(*when), 36526);
    // dateValue and fromDateValue round-trip a date to midnight of the same day.
    EXPECT_EQ(pk::formatDateTime(pk::fromDateValue(pk::dateValue(*when))), "01.01.2000 00:00:00");
}

}  // namespace
