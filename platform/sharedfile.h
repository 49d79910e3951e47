#pragma once
// File access with the sharing rule of the table files: whoever holds a file for writing keeps
// others from writing (an exclusive advisory lock); a second opener gets it read-only.
#include <cstddef>
#include <cstdint>
#include <string>

namespace pk {

// Error code reported when another opener holds the file (the system's sharing violation).
inline constexpr int kSharingViolation = 32;

struct FileError {
    int code = 0;
    std::string text;  // the system's error text
};

class SharedFile {
  public:
    SharedFile() = default;
    ~SharedFile();
    SharedFile(SharedFile&& other) noexcept;
    SharedFile& operator=(SharedFile&& other) noexcept;
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    // Read/write, others denied writing; fails with kSharingViolation when the lock is held.
    bool openReadWrite(const std::string& path, FileError& error);
    // Like openReadWrite, but creates the file or empties it.
    bool create(const std::string& path, FileError& error);
    // Read-only without any sharing restriction.
    bool openReadOnly(const std::string& path, FileError& error);
    // The table files' rule: read/write when possible, else read-only.
    bool openShared(const std::string& path, FileError& error);
    void close();

    bool isOpen() const { return fd_ >= 0; }
    bool readonly() const { return readonly_; }

    // Reads up to `count` bytes at `offset`; `got` is less than `count` only at the end of file.
    bool readAt(uint64_t offset, void* buffer, size_t count, size_t& got, FileError& error) const;
    bool writeAt(uint64_t offset, const void* buffer, size_t count, FileError& error);
    bool size(uint64_t& bytes, FileError& error) const;
    // Cuts the file to `bytes`.
    bool truncate(uint64_t bytes, FileError& error);

  private:
    bool openLocked(const std::string& path, int flags, FileError& error);

    int fd_ = -1;
    bool readonly_ = false;
};

// Text of an errno value.
std::string systemErrorText(int code);
FileError lastFileError();

}  // namespace pk
