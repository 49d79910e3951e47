/*
 * Tests path helpers that accept both "\\" and "/" as separators and recognise absolute paths in
 * Unix, drive-letter and UNC form.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, SplittingAcceptsBothSeparators) {
    EXPECT_EQ(pk::extractFileName("C:\\Musik\\a.mp3"), "a.mp3");
    EXPECT_EQ(pk::extractFileName("/home/u/b.flac"), "b.flac");
    EXPECT_EQ(pk::extractFilePath("/home/u/b.flac"), "/home/u/");
    // A dot in a folder name is not an extension.
    EXPECT_EQ(pk::extractFileExt("/home/u.v/b"), "");
    EXPECT_EQ(pk::extractFileExt("b.tar.gz"), ".gz");
    EXPECT_EQ(pk::changeFileExt("/a/b.mp3", ".lp"), "/a/b.lp");
    EXPECT_EQ(pk::includeTrailingDelim("/a"), "/a/");
    EXPECT_EQ(pk::excludeTrailingDelim("/a/"), "/a");
}

TEST(Paths, AbsoluteFormsOfBothSystems) {
    EXPECT_TRUE(pk::isAbsoluteAnyForm("/x"));
    EXPECT_TRUE(pk::isAbsoluteAnyForm("d:\\x"));
    EXPECT_TRUE(pk::isAbsoluteAnyForm("\\\\server\\share"));
    EXPECT_FALSE(pk::isAbsoluteAnyForm("x\\y"));
    // A drive must be a letter, not a digit.
    EXPECT_FALSE(pk::isAbsoluteAnyForm("1:\\y"));
}

}  // namespace
