// The information thread's start, stop and run, and the grid columns it sets up.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "playback/streaminfo/infothread_unit.h"

namespace pk {
namespace {

// Row 2 reports no information, row 3 throws, and the other rows return text with spaces around
// it. slowms delays every row, and the counters record grid setups and indicator hides.
class FakeInfoHost : public TInfoThreadHost {
  public:
    int32_t rows = 5;
    std::atomic<bool> enabled{true};
    std::atomic<int> slowms{0};
    std::atomic<bool> indicator{false};
    std::atomic<int> setups{0};
    std::atomic<int> indicatorOff{0};

    void setupgrid() override { ++setups; }
    void showindicator(bool visible) override {
        indicator = visible;
        // Counts only the calls that hide the indicator.
        indicatorOff += visible ? 0 : 1;
    }
    int32_t rowcount() override { return rows; }
    bool rowinf(int32_t row, std::string& text) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(slowms.load()));
        if (row == 2) {
            return false;
        }
        if (row == 3) {
            throw std::runtime_error("kaputt");
        }
        // The expected handed text is "Info n" with no spaces, so the thread must trim before
        // handing it over.
        text = "  Info " + std::to_string(row) + " ";
        return true;
    }
    void handover(int32_t row, const std::string& text) override {
        std::lock_guard<std::mutex> hold(lock);
        handed[row] = text;
    }
    bool mainwindowenabled() override { return enabled; }

    std::mutex lock;
    std::map<int32_t, std::string> handed;
};

// The thread ends by itself after the last row; bounded wait for that.
bool finishes(FakeInfoHost& host) {
    // Waits at most 1000 × 10 ms, which is 10 s, for the first hide. It succeeds only if exactly
    // one hide occurred.
    for (int i = 0; i < 1000 && host.indicatorOff == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return host.indicatorOff == 1;
}

// Rows 0, 1 and 4 are handed. Row 2 is skipped, and row 3's exception does not stop the run. The
// grid is set up once, the indicator ends hidden, and frow is -1 at the end.
TEST(InfoThread, FillsEveryRowThatHasInformationAndSurvivesAFailingRow) {
    FakeInfoHost host;
    Ttimerthread_inf thread(host);
    thread.start(true);
    EXPECT_TRUE(finishes(host));
    thread.stop();
    EXPECT_EQ(host.handed,
              (std::map<int32_t, std::string>{{0, "Info 0"}, {1, "Info 1"}, {4, "Info 4"}}));
    EXPECT_EQ(host.setups, 1);
    EXPECT_EQ(host.indicatorOff, 1);
    EXPECT_FALSE(host.indicator);
    EXPECT_EQ(thread.frow(), -1);
}

TEST(InfoThread, StopsOnRequestOrWhenTheMainWindowIsDisabled) {
    FakeInfoHost host;
    // 100000 rows at 1 ms each cannot finish in 20 ms, so stop must cut the run short and still
    // hide the indicator once.
    host.rows = 100000;
    host.slowms = 1;
    Ttimerthread_inf thread(host);
    thread.start(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    thread.stop();
    EXPECT_FALSE(thread.running());
    EXPECT_LT(host.handed.size(), 100000u);
    EXPECT_EQ(host.indicatorOff, 1);

    FakeInfoHost disabled;
    // With the main window disabled, nothing is handed.
    disabled.enabled = false;
    Ttimerthread_inf second(disabled);
    second.start(true);
    second.stop();
    EXPECT_TRUE(disabled.handed.empty());
}

TEST(InfoThread, DoesNotStartWithoutTheSettingAndRestartsCleanly) {
    FakeInfoHost host;
    Ttimerthread_inf thread(host);
    // start(false) starts nothing. Each start(true) sets the grid up again, so two starts give 2
    // setups.
    thread.start(false);
    EXPECT_FALSE(thread.running());
    thread.start(true);
    thread.start(true);
    thread.stop();
    EXPECT_EQ(host.setups, 2);
}

// When als is 0 or -1, the title keeps the full width and info gets 1. When als is 1, info gets
// pos and the title gets the rest, so 600 gives 400. The title keeps at least 50: width 250 gives
// 50 and 200, and 249 gives 50 and 199.
TEST(InfoThread, GridColumnsFollowTheColumnSettings) {
    const struct {
        int32_t width, als, pos, title, info;
    } cases[] = {
        {600, 0, 200, 600, 1},  {600, -1, 200, 600, 1}, {600, 1, 200, 400, 200},
        {250, 1, 200, 50, 200}, {249, 1, 200, 50, 199},
    };
    for (const auto& c : cases) {
        const RInfoColumns cols = synsetupgridwidths(c.width, c.als, c.pos);
        EXPECT_EQ(cols.title, c.title) << c.width << " " << c.als;
        EXPECT_EQ(cols.info, c.info) << c.width << " " << c.als;
    }
}

class FakeCells : public TInfoCells {
  public:
    std::string titleCell = "Lied";
    std::string infoCell;
    std::string title(int32_t) override { return titleCell; }
    void settitle(int32_t, const std::string& text) override { titleCell = text; }
    void setinfo(int32_t, const std::string& text) override { infoCell = text; }
};

// Info column 1 puts the text in its own column. Info column 0 adds it after the title with a
// space, leaving the info cell empty.
TEST(InfoThread, HandedRowsGoIntoTheirOwnColumnOrBehindTheTitle) {
    FakeCells own;
    applyrowinf(own, 0, "MP3", 1);
    EXPECT_EQ(own.infoCell, "MP3");
    EXPECT_EQ(own.titleCell, "Lied");
    FakeCells appended;
    applyrowinf(appended, 0, "MP3", 0);
    EXPECT_EQ(appended.titleCell, "Lied MP3");
    EXPECT_TRUE(appended.infoCell.empty());
}

}  // namespace
}  // namespace pk
