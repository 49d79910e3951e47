/*
 * Checks the one-writer rule of SharedFile between two objects on one path. The creator gets write
 * access. A second opener is refused for read-write and for create, and gets read-only access
 * through openShared. Once the first closes, openShared on the same object makes it writable. A
 * missing path reports the system errno with a text.
 */
#include "platform/sharedfile.h"

#include <gtest/gtest.h>

#include "db_test_util.h"

namespace {

TEST(SharedFile, SecondOpenerGetsReadOnlyUntilTheFirstCloses) {
    dbtest::TempDir dir;
    std::string path = dir.file("geteilt.db");
    pk::SharedFile first;
    pk::SharedFile second;
    pk::FileError error;
    ASSERT_TRUE(first.create(path, error));
    EXPECT_FALSE(first.readonly());
    ASSERT_TRUE(first.writeAt(0, "abc", 3, error));

    EXPECT_FALSE(second.openReadWrite(path, error));
    EXPECT_EQ(error.code, pk::kSharingViolation);
    EXPECT_FALSE(second.create(path, error));  // must not empty a file held elsewhere
    ASSERT_TRUE(second.openShared(path, error));
    EXPECT_TRUE(second.readonly());
    char buf[8];
    size_t got = 0;
    ASSERT_TRUE(second.readAt(0, buf, sizeof buf, got, error));
    EXPECT_EQ(std::string(buf, got), "abc");
    EXPECT_FALSE(second.writeAt(0, "x", 1, error));

    first.close();
    ASSERT_TRUE(second.openShared(path, error));
    EXPECT_FALSE(second.readonly());
}

TEST(SharedFile, MissingFileReportsTheSystemError) {
    pk::SharedFile file;
    pk::FileError error;
    EXPECT_FALSE(file.openShared("/nonexistent/dir/x.db", error));
    // The code is the errno value from the failed open, and the text beside it is not empty.
    EXPECT_EQ(error.code, ENOENT);
    EXPECT_FALSE(error.text.empty());
}

}  // namespace
