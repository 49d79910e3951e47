#pragma once
// One running copy per executable name: an advisory lock on a file named after the executable
// in the per-user runtime directory. The lock goes with the process, so a crash frees it.
#include <string>
#include <string_view>

namespace pk {

// $XDG_RUNTIME_DIR when it names a folder, else /tmp/plattenkiste-<uid> (created with mode
// 0700 and refused when another user owns it or others may enter it). Empty when unusable.
std::string userRuntimeDirectory();

// "Anwendung "<name>" läuft bereits!"
std::string alreadyRunningMessage(std::string_view executableName);

class SingleInstanceLock {
  public:
    enum class Result { Acquired, AlreadyRunning, NoName, Failed };

    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock for the trimmed executable name in `folder` (default: the runtime
    // directory). NoName: nothing to lock; Failed: no lock file could be opened.
    Result acquire(std::string_view executableName, std::string folder = {});
    void release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace pk
