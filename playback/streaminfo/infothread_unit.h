#pragma once
// The information thread (Ttimerthread_inf): after every search it fills the additional
// information of the result rows one by one at the lowest priority, handing every grid
// change to the user-interface thread. Callers stop it before they touch files or the index.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace pk {

// What the thread works on. rowcount and rowinf run on the thread; setupgrid, showindicator
// and handover must run on the user-interface thread and return only when done there.
class TInfoThreadHost {
  public:
    virtual ~TInfoThreadHost() = default;
    virtual void setupgrid() = 0;  // SynSetupGrid
    virtual void showindicator(bool visible) = 0;
    virtual int32_t rowcount() = 0;
    // rowinf(row, false): the row's information text, false when it has none.
    virtual bool rowinf(int32_t row, std::string& text) = 0;
    virtual void handover(int32_t row, const std::string& text) = 0;
    virtual bool mainwindowenabled() = 0;
};

// Column widths of the result grid for the information (SynSetupGrid).
struct RInfoColumns {
    int32_t title = 0;
    int32_t info = 0;
};
RInfoColumns synsetupgridwidths(int32_t gridwidth, int32_t alsEigeneSpalte,
                                int32_t spaltenposition);

// The cells a handed-over row changes, on the user-interface thread.
class TInfoCells {
  public:
    virtual ~TInfoCells() = default;
    virtual std::string title(int32_t row) = 0;
    virtual void settitle(int32_t row, const std::string& text) = 0;
    virtual void setinfo(int32_t row, const std::string& text) = 0;
};
// Own column (alsEigeneSpalte > 0): the information cell; else appended to the title.
void applyrowinf(TInfoCells& cells, int32_t row, const std::string& text, int32_t alsEigeneSpalte);

class Ttimerthread_inf {
  public:
    explicit Ttimerthread_inf(TInfoThreadHost& host) : host_(host) {}
    ~Ttimerthread_inf();
    Ttimerthread_inf(const Ttimerthread_inf&) = delete;
    Ttimerthread_inf& operator=(const Ttimerthread_inf&) = delete;

    // Only with `zusatzinfosladen` (the setting Zusatzinfosladen); stops a running thread.
    void start(bool zusatzinfosladen);
    // Waits for a running thread to end.
    void stop();
    bool running() const { return thread_.joinable(); }
    // Still walking the rows (a thread that has ended stays running() until stop()).
    bool reading() const { return reading_.load(); }
    // Row being handed over, -1 when none.
    int32_t frow() const { return frow_.load(); }

  private:
    void run();
    bool mustend();

    TInfoThreadHost& host_;
    std::atomic<bool> stop_{false};
    std::atomic<int32_t> frow_{-1};
    std::atomic<bool> reading_{false};
    std::string fdata_;
    std::thread thread_;
};

}  // namespace pk
