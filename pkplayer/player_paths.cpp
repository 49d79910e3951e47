/*
 * Sorts user-named text into local paths and URL-like text, and puts a local path into the form
 * handed to libmpv or made absolute.
 */
#include "pkplayer/player_paths.h"

#include <cctype>

namespace pkplayer {

namespace {

bool schemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

}  // namespace

// Examples: "ab:x" is a URL; "C:\x" is not, since a one-letter scheme stops at i == 1; "Artist:
// Title" is not, since a space follows the colon.
bool looksLikeUrl(std::string_view text) {
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text[0])) == 0) {
        return false;
    }
    size_t i = 1;
    while (i < text.size() && schemeChar(text[i])) {
        ++i;
    }
    if (i < 2 || i >= text.size() || text[i] != ':') {
        return false;
    }
    return i + 1 == text.size() || text[i + 1] != ' ';
}

std::string mpvFileArgument(std::string_view path) {
    if (!path.empty() && path.front() == '/') {
        return std::string(path);
    }
    // A relative name such as "-x" or "ytdl:x" becomes "./-x" or "./ytdl:x", so it stays a local
    // path; an empty path gives "./".
    return "./" + std::string(path);
}

std::string absolutePath(std::string_view path, std::string_view cwd) {
    if (!path.empty() && path.front() == '/') {
        return std::string(path);
    }
    std::string out(cwd);
    // An empty cwd gives "/" + path; a cwd that already ends in '/' gets no second one.
    if (out.empty() || out.back() != '/') {
        out += '/';
    }
    return out + std::string(path);
}

}  // namespace pkplayer
