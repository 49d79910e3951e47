// Peers that are slow, silent or send in pieces must not hold up a window's other callers.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <thread>

#include "platform/winmsg/winmsg.h"
#include "platform/winmsg/winmsg_frame.h"
#include "platform/winmsg/winmsg_serve_thread.h"
#include "platform/winmsg/winmsg_socket.h"
#include "tests/winmsg/bus_fixture.h"
#include "tests/winmsg/slow_peers.h"

namespace pk::winmsg {
namespace {

// Returns sums, so each answer shows that its arguments arrived.
class EchoHandler : public WindowHandler {
  public:
    int64_t onSend(uint32_t, int64_t wparam, int64_t lparam) override { return wparam + lparam; }
    int64_t onCopyData(int64_t tag, std::string_view data) override {
        return tag + static_cast<int64_t>(data.size());
    }
};

// Generous bounds: a window that is not held up answers at once.
const Timeouts kPatient{std::chrono::seconds(2), std::chrono::seconds(2)};

// Starts a threaded server for "Deck" before each test. It stops the server before the base
// fixture's teardown runs.
class SlowPeerTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        std::string error;
        ASSERT_TRUE(server.start("Deck", error)) << error;
    }
    void TearDown() override {
        server.stop();
        BusTest::TearDown();
    }
    std::string path() const { return busDir() + "/Deck"; }

    EchoHandler handler;
    ThreadedWindowServer server{handler};
};

// The dripper sends a byte every 300 ms. Waiting for two bytes puts it mid-request before the five
// calls, and each call must still be answered within kPatient.
TEST_F(SlowPeerTest, ADrippingPeerDoesNotHoldUpOtherCallers) {
    pktest::DrippingPeer dripper(path(), std::chrono::milliseconds(300));
    ASSERT_TRUE(eventually([&] { return dripper.bytesSent() >= 2; }));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sendMessage("Deck", 1024, i, 100, kPatient), 100 + i) << "call " << i;
    }
    // Its whole request would take twelve seconds; nobody waited for it.
    EXPECT_EQ(dripper.framesSent(), 0);
}

// Forty-eight connections that stay silent must not delay the four calls. Each connection must
// then be closed by the server rather than held open.
TEST_F(SlowPeerTest, ManyIdleConnectionsNeitherStarveCallersNorStay) {
    std::vector<UniqueFd> idle = pktest::idleConnections(path(), 48);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sendMessage("Deck", 1024, i, 7, kPatient), 7 + i) << "call " << i;
    }
    for (size_t i = 0; i < idle.size(); ++i) {
        ASSERT_TRUE(idle[i].valid()) << "connection " << i;
        EXPECT_TRUE(eventually([&] { return pktest::closedByPeer(idle[i].get()); })) << i;
    }
}

// A copyData frame of kMaxPayload bytes is sent in three writes with 20 ms gaps. The first write
// is part of the header; the second is the rest of the header plus one payload byte; the third is
// the remaining payload. The server must put the pieces together and answer 5 + kMaxPayload.
TEST_F(SlowPeerTest, ARequestArrivingInPiecesIsServed) {
    RRequest request;
    request.kind = RequestKind::copyData;
    request.msg = kWmCopyData;
    request.wparam = 5;
    request.payloadLength = kMaxPayload;
    const std::string frame = encodeRequest(request) + std::string(kMaxPayload, 'x');
    UniqueFd fd = connectTo(path(), std::chrono::seconds(2));
    ASSERT_TRUE(fd.valid());
    const size_t cuts[] = {0, 17, kRequestSize + 1, frame.size()};
    for (size_t i = 0; i + 1 < std::size(cuts); ++i) {
        ASSERT_TRUE(
            writeAll(fd.get(), std::string_view(frame).substr(cuts[i], cuts[i + 1] - cuts[i])));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::string reply;
    ASSERT_TRUE(setSocketTimeouts(fd.get(), std::chrono::seconds(2)));
    ASSERT_TRUE(readExact(fd.get(), reply, kReplySize));
    RReply decoded;
    std::string error;
    ASSERT_TRUE(decodeReply(reply, decoded, error)) << error;
    EXPECT_EQ(decoded.status, ReplyStatus::ok);
    EXPECT_EQ(decoded.result, 5 + static_cast<int64_t>(kMaxPayload));
}

}  // namespace
}  // namespace pk::winmsg
