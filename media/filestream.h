#pragma once
// A file opened by descriptor, for the tag readers and writers. Every failure returns false
// and leaves the platform's message in error(). Reads and writes are positional at the
// stream's own position; a stream opened for reading serves small reads from one block read
// ahead, so the walks over headers and chunks cost few system calls.
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <span>
#include <streambuf>
#include <string>
#include <vector>

namespace pk {

// Whether the name is an existing regular file (symbolic links followed).
bool fileexists(const std::string& fileName);

class TFileStream {
  public:
    TFileStream() = default;
    ~TFileStream();
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;
    TFileStream(TFileStream&& other) noexcept;
    TFileStream& operator=(TFileStream&& other) noexcept;

    // Both open regular files only (symbolic links followed): a FIFO or a device named like a
    // media file is refused at once instead of blocking or never ending.
    bool openRead(const std::string& fileName);
    bool openReadWrite(const std::string& fileName);
    // Creates a file that must not exist yet.
    bool createNew(const std::string& fileName, mode_t mode = 0600);
    // Creates a file without a name in `folder` (O_TMPFILE); false where the file system
    // cannot. The file vanishes with its last descriptor unless it is linked into the folder.
    bool createUnnamed(const std::string& folder, mode_t mode = 0600);
    bool isOpen() const { return fFd >= 0; }
    int64_t position() const { return fPos; }
    void close();

    // Size of the file (for a stream opened for reading: when it was opened), -1 on failure.
    int64_t size();
    bool seek(int64_t position);
    // Reads exactly `buffer.size()` bytes; a short file is a failure.
    bool readExact(std::span<uint8_t> buffer);
    // Reads the whole file from its start.
    bool readAll(std::string& bytes);
    bool readAll(std::vector<uint8_t>& bytes);
    // Reads up to `buffer.size()` bytes; the count read, -1 on failure.
    int64_t readSome(std::span<uint8_t> buffer);
    bool writeAll(std::span<const uint8_t> data);
    // Flushes the file's data to the disk.
    bool sync();

    int fd() const { return fFd; }
    const std::string& fileName() const { return fName; }
    const std::string& error() const { return fError; }

  private:
    bool fail(const char* what);
    bool openRegular(const std::string& fileName, int access);
    int64_t readDirect(std::span<uint8_t> buffer);
    int64_t readCached(std::span<uint8_t> buffer);
    bool fillCache();
    template <typename Bytes>
    bool readAllInto(Bytes& bytes);

    static constexpr size_t kCacheSize = 1024;

    int fFd = -1;
    std::string fName;
    std::string fError;
    int64_t fPos = 0;
    int64_t fOpenSize = -1;  // size at the open of a stream opened for reading, else -1
    std::unique_ptr<uint8_t[]> fCache;
    int64_t fCacheStart = 0;
    size_t fCacheLength = 0;
};

// An istream view of an opened TFileStream from its current position, for the parsers written
// against streams. Seeks within the buffered block read nothing again.
class TFileStreamBuf : public std::streambuf {
  public:
    explicit TFileStreamBuf(TFileStream& file, size_t bufferSize = 8192);

  protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

  private:
    int64_t position() const { return fStart + (gptr() - eback()); }

    TFileStream& fFile;
    std::vector<char> fBuffer;
    int64_t fStart = 0;  // file position of the buffered block
};

}  // namespace pk
