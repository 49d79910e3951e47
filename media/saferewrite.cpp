#include "media/saferewrite.h"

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
#include <utility>

#include "media/tag_messages.h"
#include "platform/paths.h"

namespace pk {

namespace {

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

// The real path of an existing file (symbolic links followed), else the name as given.
std::string realname(const std::string& fileName) {
    char buf[PATH_MAX];
    return ::realpath(fileName.c_str(), buf) != nullptr ? std::string(buf) : fileName;
}

bool exists(const std::string& fileName) {
    struct stat st {};
    return ::stat(fileName.c_str(), &st) == 0;
}

void syncfolder(const std::string& fileName) {
    std::string folder = extractFilePath(fileName);
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::string replacemessage(const std::string& source, const std::string& target) {
    std::string text(tagmsg::kReplaceFailed);
    text.replace(text.find("%s"), 2, source);
    return target + " " + text;
}

// The replacing file takes over the permission bits and, where allowed, the owner.
void takeattributes(const std::string& source, const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return;
    ::chmod(source.c_str(), st.st_mode & 07777);
    struct stat own {};
    if (::stat(source.c_str(), &own) == 0 && (own.st_uid != st.st_uid || own.st_gid != st.st_gid)) {
        if (::chown(source.c_str(), st.st_uid, st.st_gid) == 0) {
            ::chmod(source.c_str(), st.st_mode & 07777);  // chown may drop set-id bits
        }
    }
}

bool syncfile(const std::string& fileName, std::string& error) {
    TFileStream file;
    if (file.openRead(fileName) && file.sync())
        return true;
    error = file.error();
    return false;
}

// Renames an already flushed `source` over the real path of `target`.
bool replacesynced(const std::string& source, const std::string& target, std::string& error) {
    if (source.empty() || target.empty())
        return error = tagmsg::kCopyMove, false;
    if (!exists(source))
        return error = tagmsg::kMissing, false;
    std::string real = realname(target);
    takeattributes(source, real);
    if (::rename(source.c_str(), real.c_str()) != 0) {
        error = replacemessage(source, target) + " (" + std::strerror(errno) + ")";
        return false;
    }
    syncfolder(real);
    return true;
}

}  // namespace

std::string tmpfilename(std::string_view source, SystemTime now) {
    return changeFileExt(source, "." + stamp(now)) + ".tmp";
}

bool replacefile(const std::string& source, const std::string& target, std::string& error) {
    if (!source.empty() && exists(source) && !syncfile(source, error))
        return false;
    return replacesynced(source, target, error);
}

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
    for (int64_t remaining = total; remaining > 0;) {
        if (progress)
            progress(total, total - remaining, inf);
        auto step = buffer.first(size_t(std::min<int64_t>(remaining, int64_t(buffer.size()))));
        if (!reader.readExact(step))
            return error = reader.error(), false;
        if (!writer.writeAll(step))
            return error = writer.error(), false;
        remaining -= int64_t(step.size());
    }
    return true;
}

TSafeRewrite::TSafeRewrite(std::string fileName) : fFileName(std::move(fileName)) {}

TSafeRewrite::~TSafeRewrite() {
    discard();
}

bool TSafeRewrite::begin() {
    if (!exists(fFileName))
        return fError = fFileName + " " + std::string(tagmsg::kMissing), false;
    fTarget = realname(fFileName);
    auto now = std::chrono::system_clock::now();
    // A name already taken is never reused: step on to the next millisecond's name.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string name = tmpfilename(fTarget, now + std::chrono::milliseconds(attempt));
        if (fTemp.createNew(name))
            return fTempName = name, true;
        if (!exists(name))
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

bool TSafeRewrite::commit() {
    if (!fTemp.isOpen())
        return fError = tagmsg::kCopyMove, false;
    if (!fTemp.sync())
        return fError = fTemp.error(), discard(), false;
    fTemp.close();
    if (!replacesynced(fTempName, fTarget, fError))
        return discard(), false;
    fCommitted = true;
    return true;
}

void TSafeRewrite::discard() {
    fTemp.close();
    if (!fCommitted && !fTempName.empty())
        ::unlink(fTempName.c_str());
    fTempName.clear();
}

}  // namespace pk
