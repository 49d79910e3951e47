// The information thread over the result grid: fills the information column from a real index
// while the user-interface thread keeps working, and stops at once.
#include "app/ui/infothread_host.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

#include "result_fixture.h"

namespace gridtest {
namespace {

const std::string kSep = "\xC2\xBF";

class InfoHostTest : public ResultGridUi {
  protected:
    pk::TResultInfoHost::RHooks hooks() {
        return {[this] { ++setups; },
                [this](bool visible) {
                    indicator.push_back(visible);
                    done = !visible;
                }};
    }
    // Runs the event loop, as the window does, until the thread hid its indicator (at most a
    // minute); `meanwhile` is the user's work every 5 ms.
    bool waitForTheThread(const std::function<void()>& meanwhile = [] {}) {
        QEventLoop loop;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            meanwhile();
            if (done) {
                loop.quit();
            }
        });
        QTimer::singleShot(std::chrono::minutes(1), &loop, &QEventLoop::quit);
        tick.start(5);
        loop.exec();
        return done;
    }

    QWidget mainwindow;
    int setups = 0;
    std::vector<bool> indicator;
    bool done = false;
};

TEST_F(InfoHostTest, FillsTheInformationColumnFromTheIndex) {
    pk::TResultInfoHost host(result, mainwindow, hooks());
    host.start();
    ASSERT_TRUE(waitForTheThread());
    EXPECT_EQ(result.grid().getcell(pk::kRgColInfo, 0),
              "MP3" + kSep + "03:25" + kSep + "* * * " + kSep + "Rock");
    EXPECT_EQ(result.grid().getcell(pk::kRgColInfo, 1),
              "FLAC" + kSep + "04:00" + kSep + "unbew." + kSep + "- -");
    EXPECT_EQ(cellText(0, 1), "MP3, 03:25, * * * , Rock");
    EXPECT_EQ(cellText(0, 0), "  eins");
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(indicator, (std::vector<bool>{true, false}));
    host.stop();
    EXPECT_TRUE(dialogs.texts().empty());
}

TEST_F(InfoHostTest, WithoutOwnColumnTheInformationFollowsTheTitle) {
    setKonfig([](pk::RKonfig& k) { k.AlsEigeneSpalte = 0; });
    pk::TResultInfoHost host(result, mainwindow, hooks());
    host.start();
    ASSERT_TRUE(waitForTheThread());
    EXPECT_EQ(cellText(2, 0), "  drei MP3, 00:59, unbew., - -");
    EXPECT_EQ(cellText(2, 1), "");
}

TEST_F(InfoHostTest, NothingRunsWithoutZusatzinfosladen) {
    setKonfig([](pk::RKonfig& k) { k.Zusatzinfosladen = false; });
    pk::TResultInfoHost host(result, mainwindow, hooks());
    host.start();
    EXPECT_FALSE(host.running());
}

TEST_F(InfoHostTest, FillsManyRowsWhileTheUserMarksAndScrolls) {
    result.grid().setrowcount(4);  // a trailing row for the hits
    for (int64_t r = 0; r < 20000; ++r) {
        result.addhit(r % 3, "Titel " + std::to_string(r));
    }
    result.removetrailingempty();
    pk::TResultInfoHost host(result, mainwindow, hooks());
    host.start();
    int32_t r = 0;
    ASSERT_TRUE(waitForTheThread([&] {
        r = (r + 7) % result.rowcount();
        result.markrows(r, r, true);  // the user-interface thread writes the grid meanwhile
        view->scrollTo(model->index(r, 0));
    }));
    for (int32_t row = 0; row < result.rowcount(); ++row) {
        ASSERT_FALSE(result.grid().getcell(pk::kRgColInfo, row).empty()) << row;
    }
    EXPECT_EQ(result.grid().getcell(pk::kRgColInfo, 20000),
              "MP3" + kSep + "00:59" + kSep + "unbew." + kSep + "- -");
}

TEST_F(InfoHostTest, StopLetsAThreadWaitingForTheWindowGoAndDropsItsWork) {
    pk::TResultInfoHost host(result, mainwindow, hooks());
    host.start();
    // The window does not answer: the thread now waits for it to set up the grid.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    host.stop();
    EXPECT_FALSE(host.running());
    QApplication::processEvents();
    EXPECT_EQ(setups, 0);
    EXPECT_TRUE(indicator.empty());
    EXPECT_EQ(result.grid().getcell(pk::kRgColInfo, 0), "");
}

TEST_F(InfoHostTest, ADisabledMainWindowEndsTheThread) {
    mainwindow.setEnabled(false);
    pk::TResultInfoHost host(result, mainwindow, hooks());
    host.start();
    ASSERT_TRUE(waitForTheThread());
    EXPECT_EQ(result.grid().getcell(pk::kRgColInfo, 0), "");
    EXPECT_EQ(indicator, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace gridtest
