#pragma once
// The window-message interface TPK_WMSAPI: synchronous and asynchronous commands, the
// 100-line API trace, the command file and the 100 ms command timer. Safe to call from the
// thread that serves the bus and the one that runs the timer at the same time.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "remote/wmsapi_cmdfile.h"
#include "remote/wmsapi_host.h"

namespace pk {

struct RWmsMessage {
    uint32_t msg = 0;
    int64_t wparam = 0;
    int64_t lparam = 0;
    int64_t result = 0;
};

class TPK_WMSAPI {
  public:
    explicit TPK_WMSAPI(TWmsApiHost& host) : host_(host) {}

    int64_t ExtEvent(int64_t wparam, int64_t lparam);        // message 1026
    int64_t ExtEventasynch(int64_t wparam, int64_t lparam);  // message 1027
    // befehlexectimer, every 100 ms.
    void befehlexectimer();

    // The trace window: shown, and closed (which clears the list).
    void showtrace();
    void closetrace();
    bool tracevisible() const;
    std::vector<std::string> tracelines() const;
    // Called after the list changed (the window selects the last line and repaints).
    void ontracechanged(std::function<void()> callback);

    // Executes one command code; the result as the table gives it.
    int64_t execute(int64_t wparam, int64_t lparam);

  private:
    bool accept(int64_t wparam, int64_t lparam);
    void traceresult(int64_t result);
    void addtrace(const std::string& line);
    int64_t commandfile(int64_t argument);
    int64_t executewindow(uint32_t code, int64_t lparam, bool& known);
    int64_t executeconsole(uint32_t code, int64_t lparam, bool& known);
    int64_t executedecks(uint32_t code, int64_t lparam, bool& known);
    int64_t executepre(uint32_t code, bool& known);
    int64_t deckstatus(int64_t lparam);
    int64_t started(const std::function<void()>& action);

    TWmsApiHost& host_;
    mutable std::mutex lock_;
    bool traceVisible_ = false;
    std::deque<std::string> trace_;
    std::function<void()> traceChanged_;
    RPendingCommand pending_;
    RWmsMessage stored_;
};

}  // namespace pk
