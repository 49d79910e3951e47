#pragma once
// Writing a whole small file so that readers see either the old or the new content, never a
// half-written one: a temporary file in the same folder is written, flushed and renamed over
// the original.
#include <string>
#include <string_view>

namespace pk {

// Writes `bytes` to `path`. A symbolic link is followed (its target is replaced, the link
// stays); an existing file's permission bits are kept, a new file gets 0644 less the umask.
// False with the system's text in `error` when anything fails; the original is then untouched.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error);

// Puts the complete file `temp` (in the same file system) in the place of `path`: `temp` gets the
// permission bits of the file it replaces, is flushed and renamed over it, then the folder is
// flushed. A symbolic link is followed. False with the system's text in `error`; `path` is then
// untouched.
bool replaceFile(const std::string& temp, const std::string& path, std::string* error);

// Reads a whole file. False with the system's text in `error` when it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes, std::string* error);

}  // namespace pk
