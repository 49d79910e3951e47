#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <regex>

#include "media/saferewrite.h"
#include "media/tag_advanced_unit.h"
#include "tests/media/base/test_util.h"
#include "tests/support/other_user.h"

namespace pk {
namespace {

using pktest::listFolder;
using pktest::readBytes;
using pktest::writeBytes;

const std::vector<uint8_t> kOld = {'o', 'l', 'd', '-', 'c', 'o', 'n', 't', 'e', 'n', 't'};
const std::vector<uint8_t> kNew = {'n', 'e', 'w'};

// Composes "new" + the old content from byte 4 on, as a tag writer does; `midway` sees the
// rewrite before it is committed.
bool rewrite(const std::string& file, std::string* error = nullptr,
             const std::function<void(const TSafeRewrite&)>& midway = {}) {
    TSafeRewrite rw(file);
    TFileStream reader;
    std::vector<uint8_t> buffer(3);  // small steps: several copy rounds
    bool ok = rw.begin() && rw.write(kNew) && reader.openRead(file) &&
              rw.copyFrom(reader, 4, 0, buffer, nullptr, "(copy data)");
    if (ok && midway) {
        midway(rw);
    }
    ok = ok && rw.commit();
    if (error != nullptr)
        *error = rw.error();
    return ok;
}

std::vector<uint8_t> rewritten() {
    std::vector<uint8_t> out = kNew;
    out.insert(out.end(), kOld.begin() + 4, kOld.end());
    return out;
}

mode_t modeOf(const std::string& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(SafeRewrite, TemporaryName) {
    std::tm tm{};
    tm.tm_year = 2022 - 1900;
    tm.tm_mon = 9;
    tm.tm_mday = 29;
    tm.tm_hour = 23;
    tm.tm_min = 18;
    tm.tm_sec = 51;
    tm.tm_isdst = -1;
    auto when =
        std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(123);
    EXPECT_EQ(tmpfilename("/m/song.mp3", when), "/m/song.20221029231851123.tmp");
    EXPECT_EQ(tmpfilename("C:\\A\\b.c.mp3", when), "C:\\A\\b.c.20221029231851123.tmp");
    TAdvancedDatahandler dh;
    EXPECT_TRUE(std::regex_match(dh.FIO_createtmpfilename("/m/b.c.mp3"),
                                 std::regex(R"(/m/b\.c\.\d{17}\.tmp)")));
}

TEST(SafeRewrite, ReplacesKeepingPermissionBits) {
    pktest::TempDir dir;
    std::string file = dir.file("Lied ä.mp3");
    writeBytes(file, kOld);
    ::chmod(file.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(rewrite(file, &error)) << error;
    EXPECT_EQ(readBytes(file), rewritten());
    EXPECT_EQ(modeOf(file), 0640u);
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"Lied ä.mp3"});
}

TEST(SafeRewrite, FollowsSymbolicLinks) {
    pktest::TempDir dir;
    std::filesystem::create_directory(dir.path() / "real");
    std::string target = dir.file("real/song.mp3");
    std::string link = dir.file("link.mp3");
    writeBytes(target, kOld);
    ::chmod(target.c_str(), 0604);
    // Root can hand the file to another owner, which the rewrite must keep.
    const std::optional<test::ROtherUser> other = test::otherUser();
    if (other) {
        ASSERT_EQ(::chown(target.c_str(), other->uid, other->gid), 0);
    }
    std::filesystem::create_symlink("real/song.mp3", link);
    std::string error;
    ASSERT_TRUE(rewrite(link, &error, [&](const TSafeRewrite& rw) {
        // Beside the target, in its file system, not beside the link.
        EXPECT_EQ(std::filesystem::path(rw.tempName()).parent_path(), dir.path() / "real");
    })) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), "real/song.mp3");
    EXPECT_EQ(readBytes(target), rewritten());
    EXPECT_EQ(modeOf(target), 0604u);
    if (other) {
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, other->uid);
        EXPECT_EQ(st.st_gid, other->gid);
    }
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"link.mp3", "real"}));
    EXPECT_EQ(listFolder(dir.path() / "real"), std::vector<std::string>{"song.mp3"});
}

TEST(SafeRewrite, FailedCopyLeavesOriginalAndNoTemporaryFile) {
    pktest::TempDir dir;
    std::string file = dir.file("a.mp3");
    writeBytes(file, kOld);
    TSafeRewrite rw(file);
    TFileStream reader;
    std::vector<uint8_t> buffer(4);
    ASSERT_TRUE(rw.begin() && rw.write(kNew) && reader.openRead(file));
    EXPECT_EQ(listFolder(dir.path()).size(), 2u);
    // Asks for more than the file holds: the copy must fail, not pad.
    EXPECT_FALSE(rw.copyFrom(reader, 4, 100, buffer, nullptr, "(copy data)"));
    EXPECT_FALSE(rw.error().empty());
    rw.discard();
    EXPECT_EQ(readBytes(file), kOld);
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"a.mp3"});
}

TEST(SafeRewrite, AbandonedRewriteRemovesTemporaryFile) {
    pktest::TempDir dir;
    std::string file = dir.file("a.mp3");
    writeBytes(file, kOld);
    {
        TSafeRewrite rw(file);
        ASSERT_TRUE(rw.begin() && rw.write(kNew));
    }  // e.g. the tag could not be built: the writer returns early
    EXPECT_EQ(readBytes(file), kOld);
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"a.mp3"});
}

TEST(SafeRewrite, FailedReplaceLeavesOriginal) {
    pktest::TempDir dir;
    std::string file = dir.file("a.mp3");
    writeBytes(file, kOld);
    TSafeRewrite rw(file);
    ASSERT_TRUE(rw.begin() && rw.write(kNew));
    ::unlink(rw.tempName().c_str());  // the temporary file vanishes before the replace
    EXPECT_FALSE(rw.commit());
    EXPECT_FALSE(rw.error().empty());
    EXPECT_EQ(readBytes(file), kOld);
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"a.mp3"});
}

TEST(SafeRewrite, ExistingTemporaryFileIsNeverAppendedTo) {
    pktest::TempDir dir;
    std::string file = dir.file("a.mp3");
    writeBytes(file, kOld);
    // Occupy the names of the coming seconds so the rewrite has to step past them.
    auto now = std::chrono::system_clock::now();
    for (int ms = 0; ms < 50; ++ms) {
        writeBytes(tmpfilename(file, now + std::chrono::milliseconds(ms)), {'x'});
    }
    TSafeRewrite rw(file);
    ASSERT_TRUE(rw.begin());
    EXPECT_EQ(std::filesystem::file_size(rw.tempName()), 0u);
}

TEST(SafeRewrite, MissingFileAndMoveErrors) {
    pktest::TempDir dir;
    TSafeRewrite rw(dir.file("none.mp3"));
    EXPECT_FALSE(rw.begin());
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{});

    TAdvancedDatahandler dh;
    EXPECT_FALSE(dh.FIO_movefile("", dir.file("x")));
    EXPECT_EQ(dh.error, "Fehler beim Copy/Move");
    EXPECT_FALSE(dh.FIO_movefile(dir.file("none"), dir.file("x")));
    EXPECT_EQ(dh.error, "Datei existiert nicht");
    std::string source = dir.file("s.tmp");
    std::string target = dir.file("t.mp3");
    writeBytes(source, kNew);
    writeBytes(target, kOld);
    ASSERT_TRUE(dh.FIO_movefile(source, target));
    EXPECT_EQ(readBytes(target), kNew);
}

TEST(SafeRewrite, DataHandlerCopyReportsProgress) {
    pktest::TempDir dir;
    std::string source = dir.file("big.bin");
    std::vector<uint8_t> data(TAdvancedDatahandler::kBufSize + 10);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 7);
    writeBytes(source, data);
    TAdvancedDatahandler dh;
    TFileStream reader, writer;
    ASSERT_TRUE(reader.openRead(source));
    ASSERT_TRUE(dh.FIO_createtmpfilestream(dir.file("out.tmp"), writer));
    TFileStream second;
    EXPECT_FALSE(dh.FIO_createtmpfilestream(dir.file("out.tmp"), second));  // never reused
    std::vector<std::pair<int64_t, int64_t>> calls;
    auto progress = [&](int64_t ges, int64_t done, const std::string& inf) {
        EXPECT_EQ(inf, "(copy data)");
        calls.emplace_back(ges, done);
    };
    ASSERT_TRUE(dh.FIO_copyfiledata(reader, writer, "(copy data)", progress, 5, 0));
    int64_t total = int64_t(data.size()) - 5;
    std::vector<std::pair<int64_t, int64_t>> expected = {
        {0, 0}, {total, 0}, {total, int64_t(TAdvancedDatahandler::kBufSize)}};
    EXPECT_EQ(calls, expected);
    writer.close();
    EXPECT_EQ(readBytes(dir.file("out.tmp")), std::vector<uint8_t>(data.begin() + 5, data.end()));
}

}  // namespace
}  // namespace pk
