/*
 * Splits and rewrites path text without touching the file system. Every split looks for the last
 * '/' or '\' through lastDelim, so Windows-style and POSIX-style paths divide the same way.
 * Joining and conversion write only kPathDelim. Extension handling compares the last dot with the
 * last separator, so a dot inside a folder name is not taken as an extension.
 */
#include "platform/paths.h"

namespace pk {

namespace {

size_t lastDelim(std::string_view path) {
    return path.find_last_of("/\\");
}

}  // namespace

bool isPathDelim(char c) {
    return c == '/' || c == '\\';
}

std::string includeTrailingDelim(std::string_view path) {
    std::string out(path);
    if (!out.empty() && !isPathDelim(out.back()))
        out += kPathDelim;
    return out;
}

// Keeps a lone separator, so "/" stays "/" rather than becoming empty; "a//" loses only one
// separator, giving "a/".
std::string excludeTrailingDelim(std::string_view path) {
    std::string out(path);
    if (out.size() > 1 && isPathDelim(out.back()))
        out.pop_back();
    return out;
}

std::string extractFileName(std::string_view path) {
    size_t pos = lastDelim(path);
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string extractFilePath(std::string_view path) {
    size_t pos = lastDelim(path);
    return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos + 1));
}

std::string extractFileExt(std::string_view path) {
    size_t dot = path.find_last_of('.');
    size_t delim = lastDelim(path);
    // A dot before the last separator belongs to a folder: "dir.v2/file" gives empty, while
    // "a/b.tar.gz" gives ".gz".
    if (dot == std::string_view::npos || (delim != std::string_view::npos && dot < delim)) {
        return {};
    }
    return std::string(path.substr(dot));
}

std::string changeFileExt(std::string_view path, std::string_view ext) {
    std::string current = extractFileExt(path);
    // With no extension the whole path is kept and ext appended: ("a/b", ".txt") gives "a/b.txt";
    // ("a/b.tar.gz", ".bak") gives "a/b.tar.bak".
    return std::string(path.substr(0, path.size() - current.size())) + std::string(ext);
}

bool isAbsoluteAnyForm(std::string_view path) {
    if (!path.empty() && path[0] == '/')
        return true;
    if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\')
        return true;
    // The drive form needs a letter, a colon and a separator: "C:\x" and "c:/x" count, "C:x" does
    // not.
    return path.size() >= 3 && path[1] == ':' && isPathDelim(path[2]) &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::string toPlatformSeparators(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\')
            c = kPathDelim;
    }
    return out;
}

}  // namespace pk
