// Bus windows served on the Qt event loop: a slow peer of one window holds up neither that
// window nor another one served by the same loop.
#include "platform/ui/qt_bus_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <thread>

#include "platform/winmsg/winmsg.h"
#include "tests/qt_environment.h"
#include "tests/winmsg/bus_fixture.h"
#include "tests/winmsg/slow_peers.h"

namespace pk {
namespace {

// A Qt test environment for QCoreApplication is handed to gtest once for the whole binary, so
// QEventLoop and QTimer below have an application to run under.
[[maybe_unused]] auto* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new pktest::QtEnvironment<QCoreApplication>);

// Each window answers with base_ plus wparam, so every answer shows which window replied to which
// call: for example, the stream handler with base 2000 and wparam 3 gives 2003.
class SumHandler : public winmsg::WindowHandler {
  public:
    explicit SumHandler(int64_t base) : base_(base) {}
    int64_t onSend(uint32_t, int64_t wparam, int64_t) override { return base_ + wparam; }

  private:
    int64_t base_;
};

// Both timeouts are two seconds, so a window blocked by a slow peer would show up as a failed send
// rather than a long stall.
const winmsg::Timeouts kPatient{std::chrono::seconds(2), std::chrono::seconds(2)};

class QtBusWindowTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        std::string error;
        // The sends below address the windows by these registered names.
        ASSERT_TRUE(trace.registerClass("TPK_WMSAPI", error)) << error;
        ASSERT_TRUE(stream.registerClass("TPK_STREAMINFO", error)) << error;
    }
    // Runs `calls` on a thread of its own while this thread's event loop serves the windows.
    void callWhileServing(const std::function<void()>& calls) {
        QEventLoop loop;
        std::atomic<bool> done{false};
        // The caller runs on its own thread while this thread's loop serves both windows; quit is
        // queued to the loop so that it runs on this thread.
        std::thread caller([&] {
            calls();
            done = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        // After 60 seconds the loop quits even if the calls never return, though join below still
        // waits for the thread.
        QTimer::singleShot(std::chrono::seconds(60), &loop, &QEventLoop::quit);
        // If the calls have already finished, the loop is not entered.
        if (!done) {
            loop.exec();
        }
        caller.join();
    }

    SumHandler traceHandler{1000};
    SumHandler streamHandler{2000};
    // The handlers are declared before the windows, so they are built first and destroyed last.
    TQtBusWindow trace{traceHandler};
    TQtBusWindow stream{streamHandler};
};

TEST_F(QtBusWindowTest, ADrippingPeerHoldsUpNoWindowOfTheLoop) {
    pktest::DrippingPeer dripper(busDir() + "/TPK_WMSAPI", std::chrono::milliseconds(300));
    std::vector<int64_t> answers;
    callWhileServing([&] {
        // Sends start only once the dripper has two bytes of an unfinished request pending at
        // TPK_WMSAPI.
        eventually([&] { return dripper.bytesSent() >= 2; });
        for (int i = 0; i < 5; ++i) {
            answers.push_back(winmsg::sendMessage("TPK_STREAMINFO", 1024, i, 0, kPatient));
            answers.push_back(winmsg::sendMessage("TPK_WMSAPI", 1026, i, 0, kPatient));
        }
    });
    EXPECT_EQ(answers,
              (std::vector<int64_t>{2000, 1000, 2001, 1001, 2002, 1002, 2003, 1003, 2004, 1004}));
    EXPECT_EQ(dripper.framesSent(), 0);  // nobody waited for its whole request
}

TEST_F(QtBusWindowTest, ManyIdleConnectionsStarveNoWindowOfTheLoop) {
    std::vector<int64_t> answers;
    std::vector<winmsg::UniqueFd> idle;
    callWhileServing([&] {
        // 48 connections are opened to the trace window and kept in idle, so they stay open until
        // the test ends.
        idle = pktest::idleConnections(busDir() + "/TPK_WMSAPI", 48);
        for (int i = 0; i < 4; ++i) {
            answers.push_back(winmsg::sendMessage("TPK_WMSAPI", 1026, i, 0, kPatient));
        }
        answers.push_back(winmsg::sendMessage("TPK_STREAMINFO", 1024, 9, 0, kPatient));
    });
    EXPECT_EQ(answers, (std::vector<int64_t>{1000, 1001, 1002, 1003, 2009}));
}

}  // namespace
}  // namespace pk
