#pragma once
// Writing a whole small file so that readers see either the old or the new content, never a
// half-written one: a temporary file in the same folder is written, flushed and renamed over
// the original.
#include <string>
#include <string_view>

namespace pk {

// What happens when the path names a symbolic link.
enum class LinkHandling {
    follow,   // the link's target is replaced, the link stays (the user's own links)
    replace,  // the link itself is replaced by the file (files the program owns in its data
              // folder, where a planted link must not redirect the write)
};

// Writes `bytes` to `path`. An existing file's permission bits are kept, a new file (and a
// replaced link) gets 0666 less the umask. False with the system's text in `error` when
// anything fails; the original is then untouched.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         LinkHandling links = LinkHandling::follow);

// Puts the complete file `temp` (in the same file system) in the place of `path`: `temp` gets the
// permission bits of the file it replaces, is flushed and renamed over it, then the folder is
// flushed. A symbolic link is followed. False with the system's text in `error`; `path` is then
// untouched.
bool replaceFile(const std::string& temp, const std::string& path, std::string* error);

// Reads a whole file. False with the system's text in `error` when it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes, std::string* error);

}  // namespace pk
