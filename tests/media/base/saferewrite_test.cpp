/*
 * Tests TSafeRewrite, which writes a file's new content into a temporary file next to the real
 * target and replaces the target only on commit. It also covers the temporary-name helpers, the
 * data copy, and the data handler's move and copy wrappers. A rewrite is begin, then write and
 * copyFrom calls, then commit or discard. Most tests run twice through the TempKinds parameter:
 * SetUp sets an environment variable that forces the named temporary-file fallback, and otherwise
 * the unnamed kind is used. The checks cover content, permission bits, owner, symlinks, and which
 * names remain in the folder.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>

#include "media/saferewrite.h"
#include "media/tag_advanced_unit.h"
#include "platform/paths.h"
#include "tests/media/base/test_util.h"
#include "tests/support/other_user.h"

namespace pk {
namespace {

using pktest::listFolder;
using pktest::readBytes;
using pktest::writeBytes;

// kOld has 11 bytes. A rewrite gives "new" followed by old bytes 4 to 10, which is "newcontent".
const std::vector<uint8_t> kOld = {'o', 'l', 'd', '-', 'c', 'o', 'n', 't', 'e', 'n', 't'};
const std::vector<uint8_t> kNew = {'n', 'e', 'w'};

// Composes "new" + the old content from byte 4 on, as a tag writer does; `midway` sees the
// rewrite before it is committed.
bool rewrite(const std::string& file, std::string* error = nullptr,
             const std::function<void(const TSafeRewrite&)>& midway = {}) {
    TSafeRewrite rw(file);
    TFileStream reader;
    // With a 3-byte buffer, the seven remaining bytes take three copy rounds: 3, 3 and 1.
    std::vector<uint8_t> buffer(3);  // small steps: several copy rounds
    // A length of 0 copies to the end of the reader, as rewritten() expects.
    bool ok = rw.begin() && rw.write(kNew) && reader.openRead(file) &&
              rw.copyFrom(reader, 4, 0, buffer, nullptr, "(copy data)");
    // The hook sees the rewrite after all data is written but before commit, while the temporary
    // file still exists.
    if (ok && midway) {
        midway(rw);
    }
    // Commit runs only when every earlier step succeeded.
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
    // Keeps the permission bits together with setuid, setgid and sticky. A failed stat leaves the
    // mode at zero.
    return st.st_mode & 07777;
}

// Each behaviour holds for both kinds of temporary file: unnamed where the file system has
// them, and the named fallback.
enum class TempKind { unnamed, named };

class SafeRewrite : public ::testing::TestWithParam<TempKind> {
  protected:
    void SetUp() override {
        // Set before any TSafeRewrite is created, so begin picks the named fallback. TearDown
        // clears the variable so later tests are not affected.
        if (GetParam() == TempKind::named)
            ::setenv("PK_SAFEREWRITE_NAMED_TEMP", "1", 1);
    }
    void TearDown() override { ::unsetenv("PK_SAFEREWRITE_NAMED_TEMP"); }
    // Files a begun rewrite shows in its folder beside the original.
    size_t tempFilesShown() const { return GetParam() == TempKind::named ? 1 : 0; }
};

INSTANTIATE_TEST_SUITE_P(TempKinds, SafeRewrite,
                         ::testing::Values(TempKind::unnamed, TempKind::named),
                         [](const auto& info) {
                             return info.param == TempKind::named ? "Named" : "Unnamed";
                         });

// tmpfilename replaces the last extension with a 17-digit stamp: date and time to the second, then
// three millisecond digits. tm_mon counts from zero, so 9 appears as 10. tm_isdst -1 lets mktime
// decide daylight saving, so the local time comes back unchanged.
TEST(SafeRewriteNames, TemporaryName) {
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
    // Only the last dot of the name counts, and backslash paths keep their form.
    EXPECT_EQ(tmpfilename("C:\\A\\b.c.mp3", when), "C:\\A\\b.c.20221029231851123.tmp");
    TAdvancedDatahandler dh;
    // The data handler stamps the current time, so only the name's shape is checked.
    EXPECT_TRUE(std::regex_match(dh.FIO_createtmpfilename("/m/b.c.mp3"),
                                 std::regex(R"(/m/b\.c\.\d{17}\.tmp)")));
}

// The new content must replace the old, with mode 0640 and no leftover entries.
TEST_P(SafeRewrite, ReplacesKeepingPermissionBits) {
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

// A rewrite through a symlink must replace the target, not the link. The link stays with its
// relative text, and the target keeps its mode and, when chown was possible, its owner.
TEST_P(SafeRewrite, FollowsSymbolicLinks) {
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
        EXPECT_EQ(std::filesystem::path(rw.targetName()).parent_path(), dir.path() / "real");
        // A named temporary file must sit in the target's folder so the final rename stays within
        // one file system.
        if (!rw.unnamed())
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

// Only 7 bytes follow offset 4, so asking for 100 must fail. After discard, only the untouched
// original remains.
TEST_P(SafeRewrite, FailedCopyLeavesOriginalAndNoTemporaryFile) {
    pktest::TempDir dir;
    std::string file = dir.file("a.mp3");
    writeBytes(file, kOld);
    TSafeRewrite rw(file);
    TFileStream reader;
    std::vector<uint8_t> buffer(4);
    ASSERT_TRUE(rw.begin() && rw.write(kNew) && reader.openRead(file));
    EXPECT_EQ(listFolder(dir.path()).size(), 1 + tempFilesShown());
    // Asks for more than the file holds: the copy must fail, not pad.
    EXPECT_FALSE(rw.copyFrom(reader, 4, 100, buffer, nullptr, "(copy data)"));
    EXPECT_FALSE(rw.error().empty());
    rw.discard();
    EXPECT_EQ(readBytes(file), kOld);
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"a.mp3"});
}

TEST_P(SafeRewrite, AbandonedRewriteRemovesTemporaryFile) {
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

TEST_P(SafeRewrite, FailedReplaceLeavesOriginal) {
    pktest::TempDir dir;
    std::string file = dir.file("a.mp3");
    writeBytes(file, kOld);
    TSafeRewrite rw(file);
    ASSERT_TRUE(rw.begin() && rw.write(kNew));
    // The original moves aside and a folder takes its name: nothing can be renamed over it.
    std::filesystem::rename(file, dir.file("b.mp3"));
    std::filesystem::create_directories(file + "/voll");
    // The replace fails, the original moved aside keeps its bytes, and a.mp3 is now the folder.
    EXPECT_FALSE(rw.commit());
    EXPECT_FALSE(rw.error().empty());
    EXPECT_EQ(readBytes(dir.file("b.mp3")), kOld);
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

// Deleting the named temporary file before commit must make commit fail and leave the original
// alone.
TEST_P(SafeRewrite, VanishedNamedTemporaryFileFailsTheReplace) {
    pktest::TempDir dir;
    std::string file = dir.file("a.mp3");
    writeBytes(file, kOld);
    TSafeRewrite rw(file);
    ASSERT_TRUE(rw.begin() && rw.write(kNew));
    if (rw.unnamed())
        GTEST_SKIP() << "an unnamed file cannot vanish";
    ::unlink(rw.tempName().c_str());
    EXPECT_FALSE(rw.commit());
    EXPECT_FALSE(rw.error().empty());
    EXPECT_EQ(readBytes(file), kOld);
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"a.mp3"});
}

// Fifty files occupy the names the stamp rule would give over the next 50 ms. Two rewrites begun
// side by side must still each get a fresh, empty temporary file with mode 0600 and a distinct
// name matching the rewrite pattern.
TEST_P(SafeRewrite, TemporaryFileIsNewPrivateAndUnpredictable) {
    pktest::TempDir dir;
    std::string file = dir.file("a.mp3");
    writeBytes(file, kOld);
    ::chmod(file.c_str(), 0664);
    // The names the older stamp rule would pick now are left alone.
    auto now = std::chrono::system_clock::now();
    for (int ms = 0; ms < 50; ++ms) {
        writeBytes(tmpfilename(file, now + std::chrono::milliseconds(ms)), {'x'});
    }
    TSafeRewrite first(file);
    TSafeRewrite second(file);
    ASSERT_TRUE(first.begin() && second.begin());
    if (GetParam() == TempKind::named)
        EXPECT_FALSE(first.unnamed());
    struct stat st {};
    ASSERT_EQ(::fstat(first.temp().fd(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    if (!first.unnamed()) {
        EXPECT_TRUE(isrewritetempname(extractFileName(first.tempName()))) << first.tempName();
        EXPECT_NE(first.tempName(), second.tempName());
    }
    second.discard();
    ASSERT_TRUE(first.write(kNew) && first.commit());
    EXPECT_EQ(readBytes(file), kNew);
    // The committed file takes the original's mode 0664, not the temporary 0600.
    EXPECT_EQ(modeOf(file), 0664u);
    // 50 decoys plus the file itself: both temporary files are gone.
    EXPECT_EQ(listFolder(dir.path()).size(), 51u);
}

// A child process begins a large rewrite and is killed in the middle of it.
void killMidWrite(const std::string& file) {
    // The child writes 1 MiB chunks. After the fifth chunk it sends one byte on the pipe, and
    // after 16 MiB it pauses forever. _exit avoids running the test framework's exit handlers in
    // the child.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        TSafeRewrite rw(file);
        const std::vector<uint8_t> chunk(1 << 20, 0x55);
        if (!rw.begin())
            ::_exit(1);
        for (int mb = 0;; ++mb) {
            if (mb < 16 && !rw.write(chunk))
                ::_exit(1);
            if (mb == 4 && ::write(ready[1], "w", 1) != 1)
                ::_exit(1);
            if (mb >= 16)
                ::pause();
        }
    }
    ::close(ready[1]);
    char began = 0;
    // If the child exits before writing, closing its write end makes read return 0, so started is
    // false.
    const bool started = ::read(ready[0], &began, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The check comes after kill and waitpid, so the child is always reaped even when it never
    // started.
    ASSERT_TRUE(started) << "the child did not begin writing";
    EXPECT_TRUE(WIFSIGNALED(status));
}

TEST_P(SafeRewrite, KilledWriteLeavesNoTemporaryFileOrOnlyOneThatIsRemovedLater) {
    pktest::TempDir dir;
    const std::string file = dir.file("a.mp3");
    writeBytes(file, kOld);
    bool unnamed = false;
    {
        // A probe finds out which kind of temporary file this file system gives.
        TSafeRewrite probe(file);
        ASSERT_TRUE(probe.begin());
        unnamed = probe.unnamed();
    }
    killMidWrite(file);
    EXPECT_EQ(readBytes(file), kOld);
    std::vector<std::string> names = listFolder(dir.path());
    if (unnamed) {
        EXPECT_EQ(names, std::vector<std::string>{"a.mp3"});
        return;
    }
    // The named fallback leaves its file; the next rewrite in the folder removes it once it
    // is an hour old, but neither a younger one nor a file of another name.
    ASSERT_EQ(names.size(), 2u);
    // The one name besides a.mp3 is the temporary file the killed child left.
    const std::string stale = dir.file(names[0] == "a.mp3" ? names[1] : names[0]);
    EXPECT_TRUE(isrewritetempname(extractFileName(stale)));
    const std::string young = dir.file(".pk-rewrite-AAAAAAAAAAAA.tmp");
    const std::string other = dir.file(".pk-rewrite-kurz.tmp");
    writeBytes(young, {'y'});
    writeBytes(other, {'o'});
    // Two hours back is past the one-hour age limit for removal.
    const timespec twoHoursAgo[2] = {{std::time(nullptr) - 7200, 0},
                                     {std::time(nullptr) - 7200, 0}};
    std::vector<std::string> kept = {".pk-rewrite-AAAAAAAAAAAA.tmp", ".pk-rewrite-kurz.tmp"};
    // Only root can give the file another owner, so the foreign-file case runs only then.
    if (::geteuid() == 0) {  // another user's file of our pattern stays too
        const std::string foreign = dir.file(".pk-rewrite-BBBBBBBBBBBB.tmp");
        writeBytes(foreign, {'f'});
        ASSERT_EQ(::chown(foreign.c_str(), 4242, 4242), 0);
        ASSERT_EQ(::utimensat(AT_FDCWD, foreign.c_str(), twoHoursAgo, 0), 0);
        // Inserted at position 1 to match the order in which the folder is listed.
        kept.insert(kept.begin() + 1, ".pk-rewrite-BBBBBBBBBBBB.tmp");
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, stale.c_str(), twoHoursAgo, 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), twoHoursAgo, 0), 0);
    // The next rewrite removes only the old temporary file of its own pattern. The young one, the
    // one named "kurz" and the foreign-owned one stay.
    ASSERT_TRUE(rewrite(file));
    EXPECT_EQ(readBytes(file), rewritten());
    kept.push_back("a.mp3");
    EXPECT_EQ(listFolder(dir.path()), kept);
}

// begin on a missing file fails without creating anything. The move wrapper reports an empty
// source and a missing source with different texts, and it replaces an existing target.
TEST_P(SafeRewrite, MissingFileAndMoveErrors) {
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

// The copy runs inside the kernel where it can, else through the buffer (a reader on another
// file system): either way the bytes land at the writer's position and the writer goes on
// behind them.
TEST(SafeRewriteNames, CopyLandsAtTheWritersPositionFromAnyFileSystem) {
    pktest::TempDir dir;
    std::vector<uint8_t> data(100000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 13);
    // /dev/shm is a separate file system on common systems, so the copy there has to go through
    // the buffer. If mkstemp fails, only the same-file-system case runs.
    std::string other = "/dev/shm/pk-copy-XXXXXX";
    const int fd = ::mkstemp(other.data());
    if (fd >= 0)
        ::close(fd);
    for (const std::string& source : {dir.file("same.bin"), fd >= 0 ? other : std::string()}) {
        if (source.empty())
            continue;
        SCOPED_TRACE(source);
        writeBytes(source, data);
        TFileStream reader, writer;
        ASSERT_TRUE(reader.openRead(source));
        ASSERT_TRUE(writer.createNew(dir.file("out.bin")));
        std::vector<uint8_t> buffer(30000);
        std::string error;
        // The copy starts at offset 7, and length 0 means to the end. The writer's own writes
        // before and after must frame the copied bytes, giving kNew, then data[7..], then kNew.
        ASSERT_TRUE(writer.writeAll(kNew) &&
                    copyfiledata(reader, writer, buffer, 7, 0, nullptr, "", error) &&
                    writer.writeAll(kNew))
            << error << writer.error();
        writer.close();
        std::vector<uint8_t> expected = kNew;
        expected.insert(expected.end(), data.begin() + 7, data.end());
        expected.insert(expected.end(), kNew.begin(), kNew.end());
        EXPECT_EQ(readBytes(dir.file("out.bin")), expected);
        ::unlink(dir.file("out.bin").c_str());
    }
    if (fd >= 0)
        ::unlink(other.c_str());
}

TEST(SafeRewriteNames, DataHandlerCopyReportsProgress) {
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
    // Creating the temporary stream fails when the name already exists, so an existing file is
    // never overwritten.
    EXPECT_FALSE(dh.FIO_createtmpfilestream(dir.file("out.tmp"), second));  // never reused
    std::vector<std::pair<int64_t, int64_t>> calls;
    auto progress = [&](int64_t ges, int64_t done, const std::string& inf) {
        EXPECT_EQ(inf, "(copy data)");
        calls.emplace_back(ges, done);
    };
    // The source is kBufSize + 10 bytes, and offset 5 leaves kBufSize + 5 to copy in two rounds.
    // Progress reports (0, 0) first, then before each round the total and the bytes done so far.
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
