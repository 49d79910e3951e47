// The memory figures: read from the kernel's status text (a real capture and malformed
// lines), and this process's own figures.
#include "platform/memoryinfo.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

TEST(MemoryInfo, ReadsTheFiguresOfARealStatusText) {
    // A process with four threads whose peaks lie above its current sizes.
    std::string text = pk::testing::readBytes(PK_TEST_DATA "/proc/status_threads.txt");
    ASSERT_FALSE(text.empty());
    pk::RMemoryFigures f = pk::parseProcStatus(text);
    EXPECT_EQ(f.residentKb, 13560);
    EXPECT_EQ(f.residentPeakKb, 64560);
    EXPECT_EQ(f.virtualKb, 237808);
    EXPECT_EQ(f.virtualPeakKb, 303328);
    EXPECT_EQ(f.threads, 4);
}

TEST(MemoryInfo, MalformedFiguresStayUnknown) {
    struct Case {
        const char* text;
        std::optional<int64_t> resident;
    };
    const Case cases[] = {
        {"VmRSS:\t  1748 kB\n", 1748},
        {"VmRSS:1748 kB\r\n", 1748},            // no blank, CR LF
        {"VmRSS:\t  1748 kB", 1748},            // last line without LF
        {"VmRSS:\t  1748 MB\n", std::nullopt},  // not the kernel's unit
        {"VmRSS:\t  1748\n", std::nullopt},
        {"VmRSS:\t  kB\n", std::nullopt},
        {"VmRSS:\t  -5 kB\n", std::nullopt},
        {"VmRSS:\t  17x48 kB\n", std::nullopt},
        {"VmRSS:\t  99999999999999999999999 kB\n", std::nullopt},  // beyond any real figure
        {"VmRSS\t  1748 kB\n", std::nullopt},                      // no colon
        {"XVmRSS:\t  1748 kB\n", std::nullopt},
        {"", std::nullopt},
        {":\n:::\n\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pk::parseProcStatus(c.text).residentKb, c.resident) << c.text;
    EXPECT_EQ(pk::parseProcStatus("Threads:\t12\n").threads, 12);
    EXPECT_EQ(pk::parseProcStatus("Threads:\t12 kB\n").threads, std::nullopt);
}

TEST(MemoryInfo, OwnFiguresAreThere) {
    pk::RMemoryFigures f = pk::ownMemoryFigures();
    ASSERT_TRUE(f.residentKb && f.residentPeakKb && f.virtualKb && f.virtualPeakKb && f.threads);
    EXPECT_GT(*f.residentKb, 0);
    EXPECT_GE(*f.virtualPeakKb, *f.virtualKb);
    EXPECT_GE(*f.threads, 1);
}

TEST(MemoryInfo, KilobytesAreGroupedByThree) {
    EXPECT_EQ(pk::formatKilobytes(0), "0 kB");
    EXPECT_EQ(pk::formatKilobytes(999), "999 kB");
    EXPECT_EQ(pk::formatKilobytes(1000), "1.000 kB");
    EXPECT_EQ(pk::formatKilobytes(237808), "237.808 kB");
    EXPECT_EQ(pk::formatKilobytes(1234567), "1.234.567 kB");
}

}  // namespace
