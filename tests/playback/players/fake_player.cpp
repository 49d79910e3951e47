/*
 * Fakes for the player protocol's tests. FakePlayer registers a bus window under a class name at
 * construction and throws if that fails. The destructor stops the server. Each message sent to it
 * is logged under a mutex, and user messages 104 and 105 are answered from the atomics the test
 * sets. RecordingLauncher records programs and documents instead of starting them. FakeList
 * records the rows played and the remove calls.
 */
#include "tests/playback/players/fake_player.h"

#include <stdexcept>

namespace pk::test {

FakePlayer::FakePlayer(const std::string& className) : server_(*this) {
    std::string error;
    if (!server_.start(className, error)) {
        throw std::runtime_error("cannot register " + className + ": " + error);
    }
}

FakePlayer::~FakePlayer() {
    server_.stop();
}

int64_t FakePlayer::onSend(uint32_t msg, int64_t wparam, int64_t lparam) {
    std::lock_guard<std::mutex> guard(lock_);
    // The message is logged before it is answered, so messages() also lists unanswered ones.
    messages_.push_back({msg, wparam, lparam});
    if (msg != winmsg::kWmUser) {
        return 0;
    }
    switch (lparam) {
        case 104:
            return status.load();
        case 105:
            // lparam 105 with wparam 1 asks for the length in seconds; any other wparam asks for
            // the position in milliseconds.
            return wparam == 1 ? lengthS.load() : positionMs.load();
        default:
            return 0;
    }
}

std::string FakePlayer::windowText() {
    std::lock_guard<std::mutex> guard(lock_);
    return text_;
}

void FakePlayer::setText(const std::string& text) {
    std::lock_guard<std::mutex> guard(lock_);
    text_ = text;
}

std::vector<RMessage> FakePlayer::messages() {
    std::lock_guard<std::mutex> guard(lock_);
    return messages_;
}

std::vector<int64_t> FakePlayer::values(int64_t lparam) {
    std::vector<int64_t> out;
    // Filters a copy taken under the lock by messages().
    for (const RMessage& m : messages()) {
        if (m.msg == winmsg::kWmUser && m.lparam == lparam) {
            out.push_back(m.wparam);
        }
    }
    return out;
}

void FakePlayer::clear() {
    std::lock_guard<std::mutex> guard(lock_);
    messages_.clear();
}

bool RecordingLauncher::start(const std::string& program, const std::vector<std::string>& args,
                              std::string&) {
    starts.push_back({program, args});
    return true;
}

bool RecordingLauncher::open(const std::string& document, std::string&) {
    opened.push_back(document);
    return true;
}

bool FakeList::play(int row, std::string& error) {
    // The row is recorded even when the play fails.
    played.push_back(row);
    error = failWith;
    return failWith.empty();
}

bool FakeList::removeCurrentFromIndex() {
    ++removed;
    // Every call is counted, but the current row is removed only on success and only for an index
    // within rows.
    if (removeResult && current >= 0 && current < rowCount()) {
        rows.erase(rows.begin() + current);
    }
    return removeResult;
}

}  // namespace pk::test
