#pragma once
// The action trace: "debug.tmp" in the data path always holds the latest user action and the
// five before it, so a file left behind after a crash tells what happened. Callable from any
// thread; one lock serialises everything.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace pk {

inline constexpr const char* kTraceFileName = "debug.tmp";
inline constexpr size_t kTraceMaxBytes = 10240;
inline constexpr int kTraceRingSize = 5;

// The sequence number after `current`; wraps to 0 instead of reaching 2147483647.
int32_t nextTraceSequence(int32_t current);

class TActionTrace {
  public:
    TActionTrace() = default;
    ~TActionTrace();
    TActionTrace(const TActionTrace&) = delete;
    TActionTrace& operator=(const TActionTrace&) = delete;

    // Opens folder + "debug.tmp" (keeping its bytes) and activates the trace.
    bool start(std::string_view header, std::string_view folder);
    // Closes the file; with deleteFile also removes it.
    bool end(bool deleteFile);
    // Adds an entry and rewrites the file; errors are ignored. Does nothing unless started.
    void trace(std::string_view text);
    // The file's content up to its first NUL, or an error text.
    std::string dump();

  private:
    bool endLocked(bool deleteFile);
    std::string contentLocked(std::string_view newest) const;
    std::string filePath() const;

    std::mutex lock_;
    bool active_ = false;
    int fd_ = -1;
    std::string folder_;
    std::string header_;
    int32_t counter_ = 0;
    std::array<std::string, kTraceRingSize> ring_{"-", "-", "-", "-", "-"};
    int ringIndex_ = -1;
};

// The process-wide trace.
TActionTrace& actionTrace();
bool traceStart(std::string_view header, std::string_view folder);
bool traceEnd(bool deleteFile);
void trace(std::string_view text);
std::string traceDump();

}  // namespace pk
