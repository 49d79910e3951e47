/*
 * Exercises the window-message bus end to end: a server registered under a class name answers
 * sendMessage, postMessage, getWindowText, sendCopyData and showWindow from callers on other
 * threads or in forked processes. RecordingHandler turns each request into a value the test can
 * check, storing posts and copied data under its mutex. The tests cover absent, hung, stale and
 * duplicate windows, bus directories others could reach, refusals between users in both
 * directions, and malformed frames. rawExchange and bytesSentToListener speak raw bytes over the
 * socket, so the server and client checks are tested apart from the normal client calls.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <future>
#include <mutex>

#include "platform/winmsg/winmsg.h"
#include "platform/winmsg/winmsg_directory.h"
#include "platform/winmsg/winmsg_frame.h"
#include "platform/winmsg/winmsg_serve_thread.h"
#include "platform/winmsg/winmsg_socket.h"
#include "tests/support/other_user.h"
#include "tests/winmsg/bus_fixture.h"

namespace pk::winmsg {
namespace {

// Command id that ends the serving loop of the forked child in EndpointsInTwoProcesses.
constexpr uint32_t kQuit = 40001;

class RecordingHandler : public WindowHandler {
  public:
    // The result uses every argument, so a wrong or cut-down value shows up. For example, 1024,
    // -3000000000, 4 gives -12000000000 - 1024 = -12000001024, which needs 64 bits end to end.
    int64_t onSend(uint32_t msg, int64_t wparam, int64_t lparam) override {
        if (msg == kWmCommand && wparam == kQuit) {
            quit = true;
        }
        return wparam * lparam - msg;
    }
    // Records msg + wparam under the mutex because posts are read by the test thread while the
    // server thread may be appending. Posting 1027 with wparam 100 records 1127.
    void onPost(uint32_t msg, int64_t wparam, int64_t) override {
        std::lock_guard lock(mutex);
        posts.push_back(static_cast<int64_t>(msg) + wparam);
    }
    // Returns the tag unchanged so the caller can see it travelled with the data.
    int64_t onCopyData(int64_t tag, std::string_view data) override {
        std::lock_guard lock(mutex);
        copied = std::string(data);
        return tag;
    }
    std::string windowText() override { return "1. Künstler - Titel"; }
    // Answers whether the window was visible before the call. Hide and minimise make it invisible;
    // any other state makes it visible. Starting visible: minimise gives true, hide false, restore
    // false, normal true.
    bool onShowState(ShowState state) override {
        const bool wasVisible = visible;
        visible = state != ShowState::hide && state != ShowState::minimise;
        return wasVisible;
    }

    std::mutex mutex;
    std::vector<int64_t> posts;
    std::string copied;
    // Atomic because the flags are written inside handler callbacks and read from the test's own
    // code.
    std::atomic<bool> visible{true};
    std::atomic<bool> quit{false};
};

// Short bounds so calls to a window that never answers come back quickly.
const Timeouts kShort{std::chrono::milliseconds(300), std::chrono::milliseconds(300)};

TEST_F(BusTest, TwoEndpointsOnThreadsExchangeEveryRequest) {
    RecordingHandler handler;
    ThreadedWindowServer server(handler);
    std::string error;
    ASSERT_TRUE(server.start("Winamp v1.x (2)", error)) << error;

    const WindowHandle window = findWindow("Winamp v1.x (2)");
    ASSERT_TRUE(window.valid());
    // -3000000000 * 4 - 1024: wparam does not fit in 32 bits, and the result is negative.
    EXPECT_EQ(sendMessage(window, 1024, -3000000000LL, 4, kShort), -12000001024LL);
    // This overload looks the window up by class name and uses the default timeouts: 2 * 3 - 1 =
    // 5.
    EXPECT_EQ(sendMessage("Winamp v1.x (2)", 1, 2, 3), 5);
    EXPECT_TRUE(postMessage(window, 1027, 100, 0));
    // A post returns before it is handled, so the test polls until the handler has recorded it.
    EXPECT_TRUE(eventually([&] {
        std::lock_guard lock(handler.mutex);
        return handler.posts == std::vector<int64_t>{1127};
    }));
    EXPECT_EQ(getWindowText(window), "1. Künstler - Titel");
    EXPECT_EQ(sendCopyData(window, 7, "/musik/ä.ogg"), 7);
    EXPECT_EQ(handler.copied, "/musik/ä.ogg");
    // Each result is the visibility before the call; the sequence is traced in onShowState.
    EXPECT_TRUE(showWindow(window, ShowState::minimise));
    EXPECT_FALSE(showWindow(window, ShowState::hide));
    EXPECT_FALSE(showWindow(window, ShowState::restore));
    EXPECT_TRUE(showWindow(window, ShowState::normal));
}

// Lookups of unknown names, and a default handle, give 0, false or an empty text rather than an
// error.
TEST_F(BusTest, MissingOrGoneWindowAnswersZero) {
    EXPECT_FALSE(findWindow("nobody").valid());
    EXPECT_EQ(sendMessage("nobody", 1024, 1, 1), 0);
    EXPECT_FALSE(postMessage("nobody", 1024, 1, 1));
    EXPECT_EQ(getWindowText("nobody"), "");
    EXPECT_EQ(sendMessage(WindowHandle{}, 1024, 1, 1), 0);

    RecordingHandler handler;
    WindowHandle old;
    {
        ThreadedWindowServer server(handler);
        std::string error;
        ASSERT_TRUE(server.start("deck", error)) << error;
        old = findWindow("deck");
        ASSERT_EQ(sendMessage(old, 0, 2, 2), 4);
    }
    EXPECT_EQ(sendMessage(old, 0, 2, 2), 0);
    // A new process serving the class is another window: the old handle stays dead.
    ThreadedWindowServer again(handler);
    std::string error;
    ASSERT_TRUE(again.start("deck", error)) << error;
    EXPECT_EQ(sendMessage(old, 0, 2, 2), 0);
    EXPECT_EQ(sendMessage(findWindow("deck"), 0, 2, 2), 4);
}

// registerClass without serving leaves a socket nobody answers, so the calls give 0 and an empty
// text once kShort runs out.
TEST_F(BusTest, HungWindowGivesZeroWithinTheTimeout) {
    RecordingHandler handler;
    WindowServer server(handler);  // registered, never served
    std::string error;
    ASSERT_TRUE(server.registerClass("hung", error)) << error;
    EXPECT_TRUE(findWindow("hung").valid());  // busy windows exist, as they do on Windows
    EXPECT_EQ(sendMessage("hung", 1024, 1, 1, kShort), 0);
    EXPECT_EQ(getWindowText("hung", kShort), "");
}

// A live holder keeps the name: the second server gets "already served" until the first
// unregisters. An empty class name is always refused.
TEST_F(BusTest, SecondRegistrationOfALiveClassFails) {
    RecordingHandler handler;
    WindowServer first(handler);
    WindowServer second(handler);
    std::string error;
    ASSERT_TRUE(first.registerClass("PrePlayer", error)) << error;
    EXPECT_FALSE(second.registerClass("PrePlayer", error));
    EXPECT_NE(error.find("already served"), std::string::npos) << error;
    EXPECT_TRUE(first.registered());
    first.unregisterClass();
    EXPECT_TRUE(second.registerClass("PrePlayer", error)) << error;
    EXPECT_FALSE(second.registerClass("", error));
}

// The child registers and leaves through _exit, skipping destructors, so its socket file stays
// behind under the encoded name. A call to it gives 0, and a new server must be able to take the
// name over.
TEST_F(BusTest, StaleSocketOfADeadProcessIsReplaced) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecordingHandler handler;
        WindowServer server(handler);
        std::string error;
        _exit(server.registerClass("Winamp v1.x", error) ? 0 : 1);  // dies without cleaning up
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    struct stat st {};
    ASSERT_EQ(lstat((busDir() + "/Winamp%20v1.x").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));

    EXPECT_EQ(sendMessage("Winamp v1.x", 1024, 1, 1, kShort), 0);
    RecordingHandler handler;
    ThreadedWindowServer server(handler);
    std::string error;
    ASSERT_TRUE(server.start("Winamp v1.x", error)) << error;
    EXPECT_EQ(sendMessage("Winamp v1.x", 0, 6, 7), 42);
}

// The child serves at most 2000 rounds and exits 0 only once kQuit arrived. It exits 2 if
// registration failed and 3 if kQuit never came.
TEST_F(BusTest, EndpointsInTwoProcesses) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecordingHandler handler;
        WindowServer server(handler);
        std::string error;
        if (!server.registerClass("TPK_WMSAPI", error)) {
            _exit(2);
        }
        for (int i = 0; i < 2000 && !handler.quit; ++i) {
            serveOnce(server, -1, 10);
        }
        _exit(handler.quit ? 0 : 3);
    }
    ASSERT_TRUE(eventually([] { return findWindow("TPK_WMSAPI").valid(); }));
    EXPECT_EQ(getWindowText("TPK_WMSAPI"), "1. Künstler - Titel");
    // 900 * 2 - 1026 = 774.
    EXPECT_EQ(sendMessage("TPK_WMSAPI", 1026, 900, 2), 774);
    // Only the side effect matters: the handler sets quit and the child's loop ends.
    sendMessage("TPK_WMSAPI", kWmCommand, kQuit, kQuit);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// After one good registration, a bus directory open to others (0755) is refused. Then a symlink to
// a real directory put in its place is refused as "not a directory".
TEST_F(BusTest, UnsafeBusDirectoryIsRefused) {
    RecordingHandler handler;
    WindowServer server(handler);
    std::string error;
    ASSERT_TRUE(server.registerClass("x", error)) << error;
    server.unregisterClass();

    ASSERT_EQ(chmod(busDir().c_str(), 0755), 0);
    EXPECT_FALSE(server.registerClass("x", error));
    EXPECT_NE(error.find("open to other users"), std::string::npos) << error;
    EXPECT_FALSE(findWindow("x").valid());

    std::filesystem::remove_all(busDir());
    std::filesystem::create_directory(root_ + "/elsewhere");
    std::filesystem::create_directory_symlink(root_ + "/elsewhere", busDir());
    EXPECT_FALSE(server.registerClass("x", error));
    EXPECT_NE(error.find("not a directory"), std::string::npos) << error;
}

// Raw bytes to a served class; returns what came back (possibly nothing).
std::string rawExchange(const std::string& path, const std::string& bytes) {
    // Writes the bytes, then shuts the write side so the server sees the end of the input. It
    // reads one byte at a time until readExact fails, and returns "<no connection>" when no
    // connection could be made.
    UniqueFd fd = connectTo(path, std::chrono::milliseconds(2000));
    if (!fd.valid()) {
        return "<no connection>";
    }
    writeAll(fd.get(), bytes);
    shutdown(fd.get(), SHUT_WR);
    std::string reply;
    std::string chunk;
    while (readExact(fd.get(), chunk, 1)) {
        reply += chunk;
    }
    return reply;
}

// Needs root to act as a second user. The socket and its directories are opened up after start, as
// the comment below says.
TEST_F(BusTest, RequestsOfAnotherUserAreRefused) {
    if (!test::otherUser()) {
        GTEST_SKIP() << "only root can connect as another user";
    }
    RecordingHandler handler;
    ThreadedWindowServer server(handler);
    std::string error;
    ASSERT_TRUE(server.start("deck", error)) << error;
    // Opened up after the start, so only the peer check stands between the other user and
    // the window.
    const std::string path = busDir() + "/deck";
    ASSERT_EQ(chmod(root_.c_str(), 0711), 0);
    ASSERT_EQ(chmod(busDir().c_str(), 0711), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    RRequest post;
    post.kind = RequestKind::post;
    post.msg = 1027;
    post.wparam = 5;
    const auto exchange = [&] {
        const std::string reply = rawExchange(path, encodeRequest(post));
        RReply decoded;
        std::string ignored;
        return decodeReply(reply, decoded, ignored) && decoded.status == ReplyStatus::ok
                   ? std::string("accepted")
                   : reply;
    };

    // runWithoutRoot runs the exchange as the other user and hands back its results.
    const auto other = test::runWithoutRoot([&] { return std::vector<std::string>{exchange()}; });
    ASSERT_TRUE(other);
    EXPECT_EQ(*other, std::vector<std::string>{""});  // connected, then closed unanswered
    EXPECT_EQ(exchange(), "accepted");                // the same request from the owner
    EXPECT_TRUE(eventually([&] {
        std::lock_guard lock(handler.mutex);
        return !handler.posts.empty();
    }));
    std::lock_guard lock(handler.mutex);
    // 1027 + 5 = 1032, and only one entry, so the refused post from the other user never reached
    // the handler.
    EXPECT_EQ(handler.posts, std::vector<int64_t>{1032});
}

// Listens at `path` (which appears only once it listens), takes one connection and tells how
// many bytes came over it.
std::string bytesSentToListener(const std::string& path) {
    // Binds under a temporary ".new" name and renames into place only after listen. This way a
    // caller that finds the path always reaches a listening socket.
    UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const std::string bound = path + ".new";
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, bound.c_str(), bound.size() + 1);
    if (::bind(listener.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener.get(), 1) != 0 || ::rename(bound.c_str(), path.c_str()) != 0) {
        return "no listener";
    }
    pollfd wait{listener.get(), POLLIN, 0};
    // Waits up to ten seconds for the caller to connect.
    if (::poll(&wait, 1, 10000) != 1) {
        return "no connection";
    }
    UniqueFd conn(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    setSocketTimeouts(conn.get(), std::chrono::milliseconds(2000));
    size_t count = 0;
    std::string chunk;
    // Counts bytes until the caller closes or the 2000 ms receive timeout ends the read.
    while (readExact(conn.get(), chunk, 1)) {
        ++count;
    }
    return std::to_string(count);
}

// A socket owned by another user is renamed into our bus directory as "impostor". The client must
// give 0, and the listener must count zero bytes, so nothing of the request is sent to a socket
// the caller does not own.
TEST_F(BusTest, WindowOfAnotherUserIsNotTalkedTo) {
    if (!test::otherUser()) {
        GTEST_SKIP() << "only root can listen as another user";
    }
    // The other user's socket is moved into our bus directory, as only root could.
    const std::string theirs = root_ + "/theirs";
    ASSERT_EQ(mkdir(theirs.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(busDir().c_str(), 0700), 0);
    ASSERT_EQ(chmod(root_.c_str(), 0711), 0);
    test::handToChild(theirs);
    auto listener = std::async(std::launch::async, [&] {
        return test::runWithoutRoot(
            [&] { return std::vector<std::string>{bytesSentToListener(theirs + "/s")}; });
    });
    struct stat st {};
    ASSERT_TRUE(eventually([&] { return lstat((theirs + "/s").c_str(), &st) == 0; }));
    ASSERT_EQ(rename((theirs + "/s").c_str(), (busDir() + "/impostor").c_str()), 0);
    EXPECT_EQ(sendMessage("impostor", 1, 2, 3, kShort), 0);
    const auto sent = listener.get();
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, std::vector<std::string>{"0"});  // connected, then left without a word
}

// The inputs are 40 0xff bytes, the magic alone, nothing, and a header that claims a payload over
// kMaxPayload but sends none. Any reply must be badRequest, though the server may also just close.
// Afterwards a normal call must still give 3 * 3 - 0 = 9.
TEST_F(BusTest, MalformedFramesLeaveTheServerWorking) {
    RecordingHandler handler;
    ThreadedWindowServer server(handler);
    std::string error;
    ASSERT_TRUE(server.start("fuzzed", error)) << error;
    const std::string path = busDir() + "/fuzzed";

    RRequest oversize;
    oversize.kind = RequestKind::copyData;
    oversize.payloadLength = kMaxPayload + 1;
    const std::string inputs[] = {std::string(40, '\xff'), "PKWM", "", encodeRequest(oversize)};
    for (const auto& input : inputs) {
        const std::string reply = rawExchange(path, input);
        RReply decoded;
        if (decodeReply(reply, decoded, error)) {
            EXPECT_EQ(decoded.status, ReplyStatus::badRequest);
        }
    }
    EXPECT_EQ(sendMessage("fuzzed", 0, 3, 3), 9);
}

}  // namespace
}  // namespace pk::winmsg
