/*
 * Checks the short and long version strings built from four version numbers, and that the program
 * version ends in " 64Bit".
 */
#include "platform/version.h"

#include <gtest/gtest.h>

namespace {

TEST(Version, ShortFormHasTwoDigitMinorAndReleaseLetter) {
    EXPECT_EQ(pk::shortVersion({3, 5, 0, 7}), "3.05");
    EXPECT_EQ(pk::shortVersion({3, 12, 1, 0}), "3.12a");
    EXPECT_EQ(pk::shortVersion({1, 0, 2, 0}), "1.00b");
    EXPECT_EQ(pk::longVersion({3, 5, 1, 7}), "3.05.01.07");
    EXPECT_EQ(pk::programVersion().substr(pk::programVersion().size() - 6), " 64Bit");
}

}  // namespace
