/*
 * Keeps the process-wide action trace: start opens the file and resets a five-slot ring, each
 * trace call fills the next slot and rewrites the whole file from offset 0, and end closes it and
 * may delete it. All calls hold one mutex, and the *Locked helpers expect it held. Text is stored
 * one byte per character and read back by dump as Latin-1.
 */
#include "platform/actiontrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/actiontrace_messages.h"
#include "platform/datetime.h"
#include "platform/dialogs.h"
#include "platform/encodings.h"
#include "platform/paths.h"

namespace pk {

namespace msg = actiontrace_messages;

namespace {

constexpr const char* kCrLf = "\r\n";

// One byte per character: the low byte of each UTF-16 code unit.
std::string lowBytes(std::string_view utf8, size_t limit) {
    // Characters whose UTF-16 unit exceeds 0xFF lose their high byte; the limit caps the file at
    // kTraceMaxBytes.
    std::u16string units = utf8ToUtf16(utf8);
    std::string bytes;
    bytes.reserve(std::min(units.size(), limit));
    for (size_t i = 0; i < units.size() && i < limit; ++i) {
        bytes += static_cast<char>(units[i] & 0xFF);
    }
    return bytes;
}

bool writeAt0(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // pwrite at the running offset rewrites from the file's start without moving any file
        // position; an interrupted call is retried.
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int32_t nextTraceSequence(int32_t current) {
    // Example: 2147483646 and any negative value give 0, so the counter wraps without reaching the
    // int32 maximum.
    if (current < 0 || current >= std::numeric_limits<int32_t>::max() - 1)
        return 0;
    return current + 1;
}

TActionTrace::~TActionTrace() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::string TActionTrace::filePath() const {
    return folder_ + kTraceFileName;
}

bool TActionTrace::start(std::string_view header, std::string_view folder) {
    std::lock_guard guard(lock_);
    // A file left open by an earlier start is closed first. If that close fails, start refuses.
    if (!endLocked(false)) {
        dialogs().warning(msg::kStartNotEnded);
        return false;
    }
    if (folder.empty())
        return false;
    active_ = false;
    counter_ = 0;
    ringIndex_ = -1;
    ring_.fill("-");
    header_ = header;
    folder_ = includeTrailingDelim(folder);
    // No O_TRUNC: bytes beyond a shorter rewrite stay, which the trailing NULs in contentLocked
    // cut off for dump.
    fd_ = ::open(filePath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        dialogs().warning(std::string(msg::kStartFailed) + std::strerror(errno));
        return false;
    }
    active_ = true;
    return true;
}

bool TActionTrace::end(bool deleteFile) {
    std::lock_guard guard(lock_);
    return endLocked(deleteFile);
}

bool TActionTrace::endLocked(bool deleteFile) {
    if (fd_ >= 0) {
        int rc = ::close(fd_);
        fd_ = -1;
        if (rc != 0) {
            dialogs().warning(std::string(msg::kCloseFailed) + std::strerror(errno));
            return false;
        }
    }
    // Never started: there is no folder, and "debug.tmp" of the working folder is not ours.
    if (!deleteFile || folder_.empty())
        return true;
    struct stat st {};
    // lstat makes a link at that name count as present, and a missing file is nothing to delete.
    if (::lstat(filePath().c_str(), &st) == 0 && ::unlink(filePath().c_str()) != 0) {
        dialogs().warning(msg::kDeleteFailed);
        return false;
    }
    return true;
}

std::string TActionTrace::contentLocked(std::string_view newest) const {
    std::string text =
        header_ + kCrLf + msg::kNewest + std::string(newest) + kCrLf + msg::kRingBegin + kCrLf;
    // Slots are written in slot order, not age order; the "newest" line names the latest action.
    for (const std::string& entry : ring_)
        text += entry + kCrLf;
    text += std::string(msg::kRingEnd) + kCrLf + msg::kEndMarker;
    text.append(2, '\0');
    return text;
}

void TActionTrace::trace(std::string_view text) {
    std::lock_guard guard(lock_);
    if (!active_ || fd_ < 0)
        return;
    counter_ = nextTraceSequence(counter_);
    // Starts at -1, so the first entry lands in slot 0; after slot 4 it wraps to 0.
    ringIndex_ = ringIndex_ >= kTraceRingSize - 1 ? 0 : ringIndex_ + 1;
    ring_[static_cast<size_t>(ringIndex_)] = formatDateTime(std::chrono::system_clock::now()) +
                                             " (" + std::to_string(counter_) + ")> " +
                                             std::string(text);
    writeAt0(fd_, lowBytes(contentLocked(text), kTraceMaxBytes));
}

std::string TActionTrace::dump() {
    std::lock_guard guard(lock_);
    if (!active_)
        return msg::kDumpNotActive;
    if (fd_ < 0)
        return msg::kDumpNotOpen;
    // One byte more than the file can hold, so a complete file still fits.
    std::string bytes(kTraceMaxBytes + 1, '\0');
    ssize_t n = ::pread(fd_, bytes.data(), bytes.size(), 0);
    if (n < 0)
        return msg::kDumpException + std::string(std::strerror(errno));
    bytes.resize(static_cast<size_t>(n));
    // Cuts at the first NUL, dropping stale bytes from longer earlier contents.
    return latin1ToUtf8(bytes.substr(0, bytes.find('\0')));
}

TActionTrace& actionTrace() {
    static TActionTrace instance;
    return instance;
}

bool traceStart(std::string_view header, std::string_view folder) {
    return actionTrace().start(header, folder);
}

bool traceEnd(bool deleteFile) {
    return actionTrace().end(deleteFile);
}

void trace(std::string_view text) {
    actionTrace().trace(text);
}

std::string traceDump() {
    return actionTrace().dump();
}

}  // namespace pk
