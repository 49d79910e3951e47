// TPK_WMSAPI over the real bus: what the launchers and pkctl see.
#include <gtest/gtest.h>

#include "platform/winmsg/winmsg.h"
#include "platform/winmsg/winmsg_serve_thread.h"
#include "remote/wmsapi_messages.h"
#include "remote/wmsapi_window.h"
#include "tests/remote/fake_wmsapi_host.h"
#include "tests/winmsg/bus_fixture.h"

namespace pk {
namespace {

// Each test gets a fresh fake host and a window server registered under the API's class name, so
// sendMessage and postMessage reach TPK_WMSAPI the way another program's messages would.
class WmsApiBusTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        std::string error;
        ASSERT_TRUE(server.start(wmsapi::kClassName, error)) << error;
    }
    void TearDown() override {
        server.stop();
        BusTest::TearDown();
    }
    int64_t send(uint32_t msg, int64_t wparam, int64_t lparam) {
        return winmsg::sendMessage(wmsapi::kClassName, msg, wparam, lparam);
    }

    FakeWmsApiHost host;
    // Declared in dependency order: the server wraps the window, the window wraps the API, and the
    // API wraps the host. They are therefore destroyed server first, after TearDown has already
    // stopped it.
    TPK_WMSAPI api{host};
    TWmsApiWindow window{api};
    winmsg::ThreadedWindowServer server{window};
};

TEST_F(WmsApiBusTest, SynchronousCodesAnswerThroughTheBus) {
    EXPECT_EQ(winmsg::getWindowText(wmsapi::kClassName), "API Trace");
    EXPECT_EQ(send(1026, 171, 0), 2);
    // Code 106 packs the rect's first two fields into the high and low words: 120 << 16 | 40 =
    // 7864360.
    EXPECT_EQ(send(1026, 106, 0), (120 << 16) | 40);
    EXPECT_EQ(send(1025, 171, 0), 0);  // other message numbers do nothing
    host.enabled = false;
    // With the main window disabled, the same code answers 0 and adds no action, so only the first
    // call is recorded.
    EXPECT_EQ(send(1026, 171, 0), 0);
    EXPECT_EQ(host.calls(), std::vector<std::string>{"monitor 2"});
}

TEST_F(WmsApiBusTest, AsynchronousCodesRunOnTheCommandTimer) {
    api.showtrace();  // its lines tell when the posted message has arrived
    EXPECT_EQ(send(1027, 110, 0), 1);
    EXPECT_TRUE(winmsg::postMessage(wmsapi::kClassName, 1027, 102, 0));
    // Posting returns at once. Four trace lines, a request line and a result line for each
    // message, mean that the posted message has been handled too.
    ASSERT_TRUE(eventually([&] { return api.tracelines().size() == 4; }));
    EXPECT_TRUE(host.calls().empty());
    api.befehlexectimer();
    EXPECT_EQ(host.calls(), std::vector<std::string>{"tray"});
}

TEST_F(WmsApiBusTest, ShowingTheWindowShowsTheTraceAndHidingEmptiesIt) {
    const winmsg::WindowHandle h = winmsg::findWindow(wmsapi::kClassName);
    EXPECT_FALSE(winmsg::showWindow(h, winmsg::ShowState::normal));
    // With the window shown, code 116 adds one request line and one result line.
    send(1026, 116, 0);
    EXPECT_EQ(api.tracelines().size(), 2u);
    EXPECT_TRUE(winmsg::showWindow(h, winmsg::ShowState::hide));
    EXPECT_TRUE(api.tracelines().empty());
}

}  // namespace
}  // namespace pk
