/*
 * Writes UTF-8 lines as ANSI code page text with CR LF ends, gathered in a buffer that goes to the
 * stream at 64 KiB and at close. The first system error text is kept; after it WriteLine writes
 * nothing, and close removes the file and returns false. discard drops the buffer and removes the
 * file.
 */
#include "search/export/export_ansifile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/encodings.h"

namespace pk {

namespace {

constexpr size_t kPuffer = 1 << 16;

}  // namespace

TAnsiTextWriter::TAnsiTextWriter(const std::string& filename, Ansianlegen art)
    : ffilename(filename) {
    // O_EXCL makes open fail when the path already exists, a symbolic link included; O_TRUNC
    // instead empties an existing file.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (art == Ansianlegen::neu ? O_EXCL : O_TRUNC);
    const int fd = ::open(filename.c_str(), flags, 0666);
    if (fd < 0) {
        ferror = std::strerror(errno);
        return;
    }
    ffile = ::fdopen(fd, "wb");
    if (!ffile) {
        ferror = std::strerror(errno);
        ::close(fd);
    }
}

TAnsiTextWriter::~TAnsiTextWriter() {
    close();
}

void TAnsiTextWriter::WriteLine(std::string_view utf8) {
    if (!ffile || !ferror.empty()) {
        return;
    }
    fbuffer += utf8ToCp1252(utf8);
    fbuffer += "\r\n";
    if (fbuffer.size() >= kPuffer) {
        flush();
    }
}

void TAnsiTextWriter::flush() {
    if (!fbuffer.empty() &&
        std::fwrite(fbuffer.data(), 1, fbuffer.size(), ffile) != fbuffer.size()) {
        fail();
    }
    fbuffer.clear();
}

void TAnsiTextWriter::fail() {
    if (ferror.empty()) {
        ferror = std::strerror(errno);
    }
}

bool TAnsiTextWriter::close() {
    if (!ffile) {
        return false;
    }
    flush();
    if (std::fflush(ffile) != 0) {
        fail();
    }
    if (std::fclose(ffile) != 0) {
        fail();
    }
    ffile = nullptr;
    if (!ferror.empty()) {
        std::remove(ffilename.c_str());
        return false;
    }
    return true;
}

void TAnsiTextWriter::discard() {
    if (!ffile) {
        return;
    }
    fbuffer.clear();
    std::fclose(ffile);
    ffile = nullptr;
    std::remove(ffilename.c_str());
}

}  // namespace pk
