/*
 * Runs bus and timer requests against the host, guarding the trace and the hand-over between
 * threads with one mutex. A synchronous message passes accept, is executed at once and its result
 * is traced. An asynchronous message is stored and answered 1; befehlexectimer later takes it,
 * together with any pending command-file request, and runs both outside the lock. The trace keeps
 * only the latest lines.
 */
#include "remote/wmsapi_unit.h"

#include <utility>

#include "platform/dialogs.h"
#include "remote/wmsapi_messages.h"
#include "remote/wmsapi_words.h"

namespace pk {

// Nothing is executed or traced while the main window is disabled.
bool TPK_WMSAPI::accept(int64_t wparam, int64_t lparam) {
    if (!host_.mainwindowenabled()) {
        return false;
    }
    if (tracevisible()) {
        addtrace(std::string(wmsapi::kTraceEvent) + wmsapi::withwords(wparam) +
                 std::string(wmsapi::kTraceLparam) + wmsapi::withwords(lparam));
    }
    return true;
}

void TPK_WMSAPI::traceresult(int64_t result) {
    if (tracevisible()) {
        addtrace(std::string(wmsapi::kTraceResult) + wmsapi::withwords(result));
    }
}

int64_t TPK_WMSAPI::ExtEvent(int64_t wparam, int64_t lparam) {
    if (!accept(wparam, lparam)) {
        return 0;
    }
    const int64_t result = execute(wparam, lparam);
    traceresult(result);
    return result;
}

int64_t TPK_WMSAPI::ExtEventasynch(int64_t wparam, int64_t lparam) {
    if (!accept(wparam, lparam)) {
        return 0;
    }
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Only one message is kept: a second asynchronous message before the next tick replaces
        // the first.
        stored_ = {wmsapi::kMsgAsync, wparam, lparam, 0};
    }
    traceresult(1);
    return 1;
}

void TPK_WMSAPI::befehlexectimer() {
    RPendingCommand command;
    RWmsMessage message;
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Taking both under the lock and acting after it keeps host calls and dialogs outside the
        // mutex.
        command = std::exchange(pending_, {});
        if (stored_.msg != 0 && stored_.wparam != 0) {
            message = std::exchange(stored_, {});
        }
    }
    // A refusal takes precedence: the warning is shown and no editor opens.
    if (!command.refusal.empty()) {
        dialogs().warning(command.refusal);
    } else if (command.command == wmsapi::kCommandTagEdit && !command.parameter.empty()) {
        host_.opentageditor(command.parameter);
    }
    if (message.msg != 0) {
        execute(message.wparam, message.lparam);
    }
}

int64_t TPK_WMSAPI::commandfile(int64_t argument) {
    const uint32_t a = wmsapi::low32(argument);
    // 1 reads from the start path, 2 and 3 from the data path; 0 or anything above 3 answers 100.
    if (a < 1 || a > 3) {
        return wmsapi::kFileBadArgument;
    }
    RPendingCommand read;
    const int64_t result = readcommandfile(a == 1 ? host_.startpath() : host_.datapath(), read);
    if (result == wmsapi::kFileRead) {
        std::lock_guard<std::mutex> hold(lock_);
        pending_ = read;
    }
    return result;
}

void TPK_WMSAPI::showtrace() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        traceVisible_ = true;
    }
    if (traceChanged_) {
        traceChanged_();
    }
}

void TPK_WMSAPI::closetrace() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        traceVisible_ = false;
        trace_.clear();
    }
    if (traceChanged_) {
        traceChanged_();
    }
}

bool TPK_WMSAPI::tracevisible() const {
    std::lock_guard<std::mutex> hold(lock_);
    return traceVisible_;
}

std::vector<std::string> TPK_WMSAPI::tracelines() const {
    std::lock_guard<std::mutex> hold(lock_);
    return {trace_.begin(), trace_.end()};
}

void TPK_WMSAPI::ontracechanged(std::function<void()> callback) {
    traceChanged_ = std::move(callback);
}

void TPK_WMSAPI::addtrace(const std::string& line) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        trace_.push_back(line);
        // The oldest lines are dropped first, so at most kTraceLines remain.
        while (trace_.size() > wmsapi::kTraceLines) {
            trace_.pop_front();
        }
    }
    if (traceChanged_) {
        traceChanged_();
    }
}

}  // namespace pk
