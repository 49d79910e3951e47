#pragma once
// Starting programs and opening documents or links. Always an argument vector, never a shell,
// so no text from a file or setting can change what is run.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace pk {

// Binds the process to the first processor. False when the system refuses.
bool bindToFirstProcessor();

// Starts `program` (searched in PATH when it holds no '/') with `args` as argv[1..]. The
// caller waits for the returned child. On failure: nothing, with the reason in `error`.
std::optional<pid_t> spawnProgram(const std::string& program, const std::vector<std::string>& args,
                                  std::string& error);
// As spawnProgram, but the child is reaped in the background.
bool startProgram(const std::string& program, const std::vector<std::string>& args,
                  std::string& error);
// Opens a file, folder or URL with the desktop's handler (xdg-open).
bool openWithDesktop(const std::string& target, std::string& error);

}  // namespace pk
