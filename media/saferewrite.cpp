/*
 * Builds a file's new content in a temporary file in the same folder and puts it in place of the
 * original with one rename. TSafeRewrite::begin resolves the real target and creates an unnamed
 * temporary file, or a randomly named one when that is not possible. write and copyFrom fill it.
 * commit gives it the target's mode and owner, flushes it, links an unnamed file under a random
 * name through /proc, renames it over the target and flushes the folder. discard, which the
 * destructor also runs, removes a named temporary file unless the commit succeeded. The free
 * functions copyfiledata and replacefile give the data handler's older path the same
 * flush-and-rename steps.
 */
#include "media/saferewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <utility>

#include "media/tag_messages.h"
#include "platform/paths.h"

namespace pk {

namespace {

constexpr std::string_view kTempPrefix = ".pk-rewrite-";
constexpr std::string_view kTempSuffix = ".tmp";
// The full name is the 12-character prefix, 12 random characters and the 4-character suffix, 28 in
// all, which is the exact length isrewritetempname requires.
constexpr size_t kTempRandomLength = 12;
constexpr std::string_view kTempLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// removeStaleTemps compares this against the file's modification time, so only files nothing has
// written to for an hour are taken as left over.
constexpr time_t kStaleSeconds = 3600;
// Bounds the retries when a random name already exists; any error other than EEXIST stops at once.
constexpr int kNameAttempts = 100;

// 17 digits in local time: year, month, day, hour, minute and second, then the milliseconds within
// the second as three digits.
std::string stamp(SystemTime now) {
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms.count()));
    return buf;
}

// A fresh name of our pattern in `folder`, not guessable by others.
std::string randomTempName(const std::string& folder) {
    // Seeded once per thread, so threads that rewrite at the same time do not share generator
    // state.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kTempLetters.size() - 1);
    std::string name = folder + std::string(kTempPrefix);
    for (size_t i = 0; i < kTempRandomLength; ++i)
        name += kTempLetters[pick(generator)];
    return name + std::string(kTempSuffix);
}

// The real path of an existing file (symbolic links followed), else the name as given.
std::string realname(const std::string& fileName) {
    // realpath fails for a file that does not exist, so the name is then returned unchanged for
    // callers to report.
    char buf[PATH_MAX];
    return ::realpath(fileName.c_str(), buf) != nullptr ? std::string(buf) : fileName;
}

bool exists(const std::string& fileName) {
    struct stat st {};
    return ::stat(fileName.c_str(), &st) == 0;
}

std::string folderOf(const std::string& fileName) {
    const std::string folder = extractFilePath(fileName);
    // A bare name such as "song.wav" has an empty path; "./" ends in a separator, so
    // randomTempName can append its name to it directly.
    return folder.empty() ? "./" : folder;
}

// The rename is durable only once the folder entry is flushed; if the folder cannot be opened,
// this step is skipped because the rename has already happened.
void syncfolder(const std::string& fileName) {
    int fd = ::open(folderOf(fileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Temporary files of ours that a killed rewrite left: our pattern, a regular file we own,
// untouched for an hour (a running rewrite keeps its file's time fresh).
void removeStaleTemps(const std::string& folder) {
    // AT_SYMLINK_NOFOLLOW makes a symbolic link with our name pattern be judged as a link, and
    // S_ISREG then leaves it in place. Only regular files owned by the effective user are removed.
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        if (!isrewritetempname(entry->d_name) ||
            ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && now - st.st_mtime > kStaleSeconds)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Any non-empty value counts, including "0".
bool namedTempForced() {
    const char* value = std::getenv("PK_SAFEREWRITE_NAMED_TEMP");
    return value != nullptr && *value != '\0';
}

// The first "%s" in the message template is replaced by the source name, and the target name is
// put in front.
std::string replacemessage(const std::string& source, const std::string& target) {
    std::string text(tagmsg::kReplaceFailed);
    text.replace(text.find("%s"), 2, source);
    return target + " " + text;
}

// The replacing file takes over the permission bits and, where allowed, the owner.
void takeattributes(int fd, const std::string& target) {
    // Masking with 07777 copies the permission, set-id and sticky bits but not the file type.
    // Failures here are ignored, so a replacement keeps its own mode when the target cannot be
    // read.
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return;
    ::fchmod(fd, st.st_mode & 07777);
    struct stat own {};
    if (::fstat(fd, &own) == 0 && (own.st_uid != st.st_uid || own.st_gid != st.st_gid)) {
        if (::fchown(fd, st.st_uid, st.st_gid) == 0)
            ::fchmod(fd, st.st_mode & 07777);  // chown may drop set-id bits
    }
}

// Gives the open replacement the target's attributes and flushes it to the disk.
bool preparereplacement(TFileStream& file, const std::string& target, std::string& error) {
    takeattributes(file.fd(), target);
    // The error text is set only when the flush fails; the comma expression still returns false.
    return file.sync() || (error = file.error(), false);
}

// Renames a prepared `source` over the real path of `target` and flushes the folder.
bool renameover(const std::string& source, const std::string& target, std::string& error) {
    // Renaming onto the resolved path replaces the file a symbolic link points to and leaves the
    // link itself. Across file systems rename fails, for example with EXDEV, and errno's text is
    // added to the message.
    const std::string real = realname(target);
    if (::rename(source.c_str(), real.c_str()) != 0) {
        error = replacemessage(source, target) + " (" + std::strerror(errno) + ")";
        return false;
    }
    syncfolder(real);
    return true;
}

// Copies `count` bytes from `from` of `reader` to the writer's position inside the kernel, with
// no trip through a buffer. 1: done; 0: the system cannot here, nothing was copied; -1: failed.
int copyinkernel(TFileStream& reader, TFileStream& writer, int64_t from, int64_t count,
                 std::string& error) {
    // Explicit offsets are passed to copy_file_range, so the file positions do not move during the
    // loop; the final seeks set them to where the copy ended.
    loff_t in = from;
    loff_t out = writer.position();
    while (count > 0) {
        const ssize_t n =
            ::copy_file_range(reader.fd(), &in, writer.fd(), &out, static_cast<size_t>(count), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // The system's refusal counts as "cannot here" only while nothing has been copied yet (in
        // == from). After a partial copy the same errors are reported as a failure.
        if (n < 0 && in == from &&
            (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP ||
             errno == EBADF))
            return 0;
        if (n < 0)
            return error = writer.fileName() + ": write: " + std::strerror(errno), -1;
        // A zero return means the reader ended before `count` bytes.
        if (n == 0)
            return error = reader.fileName() + ": read: unexpected end of file", -1;
        count -= n;
    }
    return reader.seek(in) && writer.seek(out) ? 1 : (error = writer.error(), -1);
}

// Starts writing the `count` bytes before the writer's position to the disk now, so the flush
// before the replace finds most of the copy written while the rest was being copied.
void startwriteback(TFileStream& writer, int64_t count) {
    ::sync_file_range(writer.fd(), writer.position() - count, count, SYNC_FILE_RANGE_WRITE);
}

}  // namespace

// The source's extension is replaced by a dot and the stamp, and ".tmp" is added. For example
// "a/song.mp3" becomes "a/song.<17 digits>.tmp".
std::string tmpfilename(std::string_view source, SystemTime now) {
    return changeFileExt(source, "." + stamp(now)) + ".tmp";
}

// removeStaleTemps deletes only files that pass this test, so it needs the exact length, prefix,
// suffix and a random part made only of letters and digits.
bool isrewritetempname(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempRandomLength + kTempSuffix.size() ||
        !name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix))
        return false;
    const std::string_view random = name.substr(kTempPrefix.size(), kTempRandomLength);
    return random.find_first_not_of(kTempLetters) == std::string_view::npos;
}

// The source is opened only to get a descriptor for chmod, chown and fsync. It is closed before
// the rename.
bool replacefile(const std::string& source, const std::string& target, std::string& error) {
    if (source.empty() || target.empty())
        return error = tagmsg::kCopyMove, false;
    if (!exists(source))
        return error = tagmsg::kMissing, false;
    TFileStream file;
    if (!file.openRead(source))
        return error = file.error(), false;
    if (!preparereplacement(file, realname(target), error))
        return false;
    file.close();
    return renameover(source, target, error);
}

// Progress is first reported as (0, 0), then as (total, done) before each step. For size 1000 and
// offset 200, length 0 gives total 800, while length 900 exceeds 800 and fails. An empty buffer
// also fails.
bool copyfiledata(TFileStream& reader, TFileStream& writer, std::span<uint8_t> buffer,
                  int64_t offset, int64_t length, const PcbTagUserProcess& progress,
                  const std::string& inf, std::string& error) {
    if (progress)
        progress(0, 0, inf);
    int64_t size = reader.size();
    if (size < 0)
        return error = reader.error(), false;
    int64_t total = length <= 0 ? size - offset : length;
    if (offset < 0 || total < 0 || offset > size || total > size - offset || buffer.empty()) {
        error = reader.fileName() + ": read: unexpected end of file";
        return false;
    }
    if (!reader.seek(offset))
        return error = reader.error(), false;
    // After the kernel copy first answers "cannot here", every later step goes through the buffer.
    // That step is then read from the reader's position, which copyinkernel's final seek left just
    // after the last byte it copied.
    bool inkernel = true;
    for (int64_t remaining = total; remaining > 0;) {
        if (progress)
            progress(total, total - remaining, inf);
        auto step = buffer.first(size_t(std::min<int64_t>(remaining, int64_t(buffer.size()))));
        if (inkernel) {
            // The source offset is worked out from the bytes already done, because copyinkernel
            // does not use the reader's position.
            const int copied = copyinkernel(reader, writer, offset + total - remaining,
                                            int64_t(step.size()), error);
            if (copied < 0)
                return false;
            if (copied > 0) {
                remaining -= int64_t(step.size());
                startwriteback(writer, int64_t(step.size()));
                continue;
            }
            inkernel = false;
        }
        if (!reader.readExact(step))
            return error = reader.error(), false;
        if (!writer.writeAll(step))
            return error = writer.error(), false;
        remaining -= int64_t(step.size());
    }
    return true;
}

TSafeRewrite::TSafeRewrite(std::string fileName) : fFileName(std::move(fileName)) {}

// A rewrite dropped without a commit therefore takes its temporary file with it.
TSafeRewrite::~TSafeRewrite() {
    discard();
}

// Fails with the missing-file message when the file does not exist. Stale files are removed before
// our own is created, so ours, being new, is never among them.
bool TSafeRewrite::begin() {
    if (!exists(fFileName))
        return fError = fFileName + " " + std::string(tagmsg::kMissing), false;
    fTarget = realname(fFileName);
    const std::string folder = folderOf(fTarget);
    removeStaleTemps(folder);
    // The commit links the unnamed file through /proc; without it the file could not be kept.
    if (!namedTempForced() && fTemp.createUnnamed(folder) &&
        ::access(("/proc/self/fd/" + std::to_string(fTemp.fd())).c_str(), F_OK) == 0) {
        fUnnamed = true;
        return true;
    }
    fTemp.close();
    return createNamed(folder);
}

// fTempName is set only on success, so discard never removes a name this object did not create.
bool TSafeRewrite::createNamed(const std::string& folder) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = randomTempName(folder);
        if (fTemp.createNew(name, 0600))
            return fTempName = name, true;
        if (errno != EEXIST)
            break;
    }
    fError = fTemp.error();
    return false;
}

bool TSafeRewrite::write(std::span<const uint8_t> data) {
    return fTemp.writeAll(data) || (fError = fTemp.error(), false);
}

bool TSafeRewrite::copyFrom(TFileStream& reader, int64_t offset, int64_t length,
                            std::span<uint8_t> buffer, const PcbTagUserProcess& progress,
                            const std::string& inf) {
    return copyfiledata(reader, fTemp, buffer, offset, length, progress, inf, fError);
}

// Gives the unnamed file a temporary name of our pattern beside the target.
bool TSafeRewrite::linkUnnamed(std::string& linked) {
    // Linking /proc/self/fd/N with AT_SYMLINK_FOLLOW gives the open unnamed file a name in the
    // folder. On failure the message carries errno from the last linkat.
    const std::string procPath = "/proc/self/fd/" + std::to_string(fTemp.fd());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        linked = randomTempName(folderOf(fTarget));
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    fError = replacemessage(procPath, fTarget) + " (" + std::strerror(errno) + ")";
    return false;
}

// The order matters: attributes and the flush are applied while the file is still open, an unnamed
// file then gets a name, the file is closed, and only then is it renamed. Every failed step calls
// discard, which leaves the target untouched.
bool TSafeRewrite::commit() {
    if (!fTemp.isOpen())
        return fError = tagmsg::kCopyMove, false;
    if (!preparereplacement(fTemp, fTarget, fError))
        return discard(), false;
    // linkUnnamed leaves its last tried name in fTempName even when linking failed. That name is
    // cleared so discard does not unlink a file that is not ours.
    if (fUnnamed && !linkUnnamed(fTempName))
        return fTempName.clear(), discard(), false;
    fTemp.close();
    if (!renameover(fTempName, fTarget, fError))
        return discard(), false;
    // After the rename, fTempName no longer names our file, and this flag stops discard from
    // unlinking it.
    fCommitted = true;
    return true;
}

// Clearing fTempName lets discard run again, for example from the destructor after a failed
// commit, without any effect.
void TSafeRewrite::discard() {
    fTemp.close();
    if (!fCommitted && !fTempName.empty())
        ::unlink(fTempName.c_str());
    fTempName.clear();
}

}  // namespace pk
