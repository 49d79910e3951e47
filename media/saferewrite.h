#pragma once
// Rewriting a file safely: the new content is composed in a temporary file in the same folder
// and replaces the original only when complete.
//
// - The temporary name is the original's name with its extension replaced by ".<17-digit local
//   time stamp>.tmp" (song.mp3 -> song.20221029231851123.tmp); an existing file of that name is
//   never reused.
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

// The temporary name for `source` at local time `now`.
std::string tmpfilename(std::string_view source, SystemTime now);

// Replaces `target` (a symbolic link is followed) by `source`, which must lie in the same file
// system: `source` gets the target's permission bits, is flushed, renamed over the target, and
// the folder is flushed. False with the message in `error` when it fails.
bool replacefile(const std::string& source, const std::string& target, std::string& error);

// Copies `length` bytes from `offset` of `reader` (length 0 or less: up to the end) to `writer`
// through `buffer`, calling `progress` before each step. A reader shorter than asked fails.
bool copyfiledata(TFileStream& reader, TFileStream& writer, std::span<uint8_t> buffer,
                  int64_t offset, int64_t length, const PcbTagUserProcess& progress,
                  const std::string& inf, std::string& error);

class TSafeRewrite {
  public:
    explicit TSafeRewrite(std::string fileName);
    ~TSafeRewrite();  // discards the temporary file unless committed
    TSafeRewrite(const TSafeRewrite&) = delete;
    TSafeRewrite& operator=(const TSafeRewrite&) = delete;

    // Resolves the file's real path and creates the temporary file beside it.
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
    const std::string& tempName() const { return fTempName; }
    const std::string& targetName() const { return fTarget; }
    const std::string& error() const { return fError; }

  private:
    std::string fFileName;
    std::string fTarget;
    std::string fTempName;
    TFileStream fTemp;
    std::string fError;
    bool fCommitted = false;
};

}  // namespace pk
