#pragma once
// Rewriting a file safely: the new content is composed in a temporary file in the same folder
// and replaces the original only when complete.
//
// - Where the file system can, the temporary file has no name (O_TMPFILE): a process killed
//   while writing leaves nothing behind. On commit it is linked into the folder under a
//   temporary name and renamed over the original at once.
// - Elsewhere it is a named file ".pk-rewrite-<12 random letters and digits>.tmp", created
//   exclusively with mode 0600. Such files of ours older than an hour are removed by the next
//   rewrite in that folder. The environment variable PK_SAFEREWRITE_NAMED_TEMP (non-empty)
//   forces this way, for tests.
// - A symbolic link is followed: its target is rewritten, the link stays.
// - The copy is flushed to the disk before it replaces the original, then the folder is
//   flushed; the replaced file keeps its permission bits (and owner where allowed).
// - Any failure leaves the original untouched and removes the temporary file.
// Callers must not start a rewrite from a parse that stopped early.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "media/filestream.h"
#include "media/tag_definitions_unit.h"
#include "platform/datetime.h"

namespace pk {

// The temporary name for `source` at local time `now` (the data handler's FIO_ routines).
std::string tmpfilename(std::string_view source, SystemTime now);

// Whether `name` is one of the named temporary files a rewrite makes.
bool isrewritetempname(std::string_view name);

// Replaces `target` (a symbolic link is followed) by `source`, which must lie in the same file
// system: `source` gets the target's permission bits, is flushed, renamed over the target, and
// the folder is flushed. False with the message in `error` when it fails.
bool replacefile(const std::string& source, const std::string& target, std::string& error);

// Copies `length` bytes from `offset` of `reader` (length 0 or less: up to the end) to `writer`,
// inside the kernel where the file systems allow it, else through `buffer`, in steps of the
// buffer's size, calling `progress` before each step. The copied bytes start on their way to the
// disk at once. A reader shorter than asked fails.
bool copyfiledata(TFileStream& reader, TFileStream& writer, std::span<uint8_t> buffer,
                  int64_t offset, int64_t length, const PcbTagUserProcess& progress,
                  const std::string& inf, std::string& error);

class TSafeRewrite {
  public:
    explicit TSafeRewrite(std::string fileName);
    ~TSafeRewrite();  // discards the temporary file unless committed
    TSafeRewrite(const TSafeRewrite&) = delete;
    TSafeRewrite& operator=(const TSafeRewrite&) = delete;

    // Resolves the file's real path, removes stale temporary files of ours from its folder and
    // creates the temporary file beside it.
    bool begin();
    bool write(std::span<const uint8_t> data);
    // copyfiledata() from `reader` into the temporary file.
    bool copyFrom(TFileStream& reader, int64_t offset, int64_t length, std::span<uint8_t> buffer,
                  const PcbTagUserProcess& progress, const std::string& inf);
    // Flushes and closes the temporary file and replaces the original with it.
    bool commit();
    // Closes and removes the temporary file.
    void discard();

    TFileStream& temp() { return fTemp; }
    // Whether the temporary file has no name (until the commit links it).
    bool unnamed() const { return fUnnamed; }
    // The named temporary file; empty for an unnamed one.
    const std::string& tempName() const { return fTempName; }
    const std::string& targetName() const { return fTarget; }
    const std::string& error() const { return fError; }

  private:
    bool createNamed(const std::string& folder);
    bool linkUnnamed(std::string& linked);

    std::string fFileName;
    std::string fTarget;
    std::string fTempName;
    TFileStream fTemp;
    std::string fError;
    bool fUnnamed = false;
    bool fCommitted = false;
};

}  // namespace pk
