#pragma once
// Where the bus lives: one private directory per user, one socket per window class.
#include <string>
#include <string_view>

namespace pk::winmsg {

// $XDG_RUNTIME_DIR/plattenkiste-wm, or /tmp/plattenkiste-wm-<uid> without a runtime directory.
std::string busDirectory();

// Creates the directory (mode 0700) when missing and checks it: a real directory, owned by
// this user, closed to everyone else. False with a reason in `error` otherwise.
bool ensureBusDirectory(const std::string& dir, std::string& error);
// The same check without creating anything.
bool checkBusDirectory(const std::string& dir, std::string& error);

// File name of a class: bytes outside [A-Za-z0-9._-] percent-encoded; "." and ".." fully
// encoded so no class names the directory itself. Empty for an empty class name.
std::string encodeClassName(std::string_view className);

// Socket path of a class inside `dir`; empty when the class is empty or the path does not
// fit a Unix socket address.
std::string classSocketPath(const std::string& dir, std::string_view className);
// Lock file held by the process that serves the class.
std::string classLockPath(const std::string& dir, std::string_view className);

}  // namespace pk::winmsg
