/*
 * Checks that FIFOs, folders, /dev/null and missing paths given as media files fail at once, never
 * block a reader, and act like a missing file, while a symlink to a regular file still opens. Each
 * read runs through withoutHanging. It runs the read on another thread and, after 20 seconds,
 * opens the FIFO for writing to free a blocked open, so a regression fails instead of hanging the
 * test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "media/cue_unit.h"
#include "media/filestream.h"
#include "media/mediainfo_unit.h"
#include "media/tag_advanced_unit.h"
#include "media/tag_simple_unit.h"
#include "tests/media/base/test_util.h"

namespace pk {
namespace {

// Runs `read` and gives its result. A reader stuck in a FIFO without writer is set free by
// opening the FIFO for writing once, so a regression fails the test instead of hanging it.
template <typename Read>
auto withoutHanging(const std::string& fifo, Read read) {
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
        ADD_FAILURE() << fifo << ": the reader blocked";
        // O_NONBLOCK makes this open fail at once when no reader waits, so it can't block itself.
        // When a reader is stuck in its own open, this open succeeds and lets that open return,
        // and the close then gives the reader end of file.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    // After a timeout this still waits for the reader, which the open above has released; a future
    // from std::async blocks in its destructor anyway.
    return result.get();
}

// A FIFO named like a media file fails as a missing file does, at once.
TEST(SpecialFiles, FifoNamedLikeMediaFails) {
    pktest::TempDir dir;
    for (const char* name : {"x.mp3", "x.flac", "x.wma", "x.ogg", "x.wav", "x.mid", "x.cue"}) {
        const std::string fifo = dir.file(std::string("fifo ") + name);
        const std::string missing = dir.file(std::string("weg ") + name);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << fifo;

        TAdvancedTag rich;
        EXPECT_FALSE(withoutHanging(fifo, [&] { return rich.loadfromfile(fifo, true); })) << name;
        // This is the same text a missing path gets, so callers can't tell a FIFO from an absent
        // file.
        EXPECT_EQ(rich.Error(), fifo + " Datei wurde nicht gefunden");
        EXPECT_EQ(rich.TagTyp(), tt_unsupported) << name;
        EXPECT_FALSE(withoutHanging(fifo, [&] { return rich.savetofile(fifo, nullptr, false); }));

        TSimpleTag simple;
        EXPECT_FALSE(withoutHanging(fifo, [&] { return simple.loadfromfile(fifo); })) << name;

        RHeaderinf fromFifo;
        RHeaderinf fromMissing;
        // The FIFO result is compared with a path that doesn't exist, so the test follows whatever
        // ReadFrameHeader reports for missing files rather than a fixed value.
        const bool fifoOk = withoutHanging(
            fifo, [&] { return TMediaInfo::ReadFrameHeader(fifo, true, false, {}, fromFifo); });
        EXPECT_EQ(fifoOk, TMediaInfo::ReadFrameHeader(missing, true, false, {}, fromMissing))
            << name;
        EXPECT_EQ(fromFifo.FormatReadOk, fromMissing.FormatReadOk) << name;
        EXPECT_EQ(fromFifo.TimeSec, 0.0) << name;

        Rcue cue;
        EXPECT_FALSE(withoutHanging(fifo, [&] { return readcuesheet(fifo, cue); })) << name;
        EXPECT_TRUE(cue.entrys.empty());
    }
}

TEST(SpecialFiles, FileStreamOpensRegularFilesOnly) {
    pktest::TempDir dir;
    const std::string regular = dir.file("lied.mp3");
    pktest::writeBytes(regular, {1, 2, 3});
    const std::string link = dir.file("verweis.mp3");
    ASSERT_EQ(::symlink(regular.c_str(), link.c_str()), 0);
    const std::string fifo = dir.file("rohr.flac");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.file("ordner.mp3");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);

    struct Case {
        std::string file;
        bool opens;
    } cases[] = {{regular, true}, {link, true},         {fifo, false},
                 {folder, false}, {"/dev/null", false}, {dir.file("weg.mp3"), false}};
    for (const Case& c : cases) {
        // Each path is opened once read-only and once read-write. The symlink opens because it
        // leads to a regular file, and an error text is set exactly when the open fails.
        for (bool forWriting : {false, true}) {
            TFileStream file;
            const bool opened = withoutHanging(c.file, [&] {
                return forWriting ? file.openReadWrite(c.file) : file.openRead(c.file);
            });
            EXPECT_EQ(opened, c.opens) << c.file << " writing " << forWriting;
            EXPECT_EQ(file.isOpen(), c.opens) << c.file;
            EXPECT_EQ(file.error().empty(), c.opens) << file.error();
        }
    }
    TFileStream file;
    ASSERT_TRUE(file.openRead(link));
    // Reads block again after the open.
    EXPECT_EQ(::fcntl(file.fd(), F_GETFL) & O_NONBLOCK, 0);
    std::vector<uint8_t> bytes;
    // Reading through the link gives the target's three bytes.
    ASSERT_TRUE(file.readAll(bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace pk
