#pragma once
// The lock file of a window class: held for as long as a process serves the class, and
// holding that process's instance id. Finding a window reads it without asking the window,
// so a busy window is still found (its messages then time out) and a dead one is not.
#include <cstdint>
#include <string>

#include "platform/winmsg/winmsg_socket.h"

namespace pk::winmsg {

// Takes the lock (invalid fd with a reason when a live process holds it); the class counts as
// found only once publishInstance() has recorded the id, i.e. when it listens.
UniqueFd lockClass(const std::string& path, std::string& error);
bool publishInstance(int lockFd, uint64_t instance);
// The instance id of the process holding the lock; 0 when nobody does.
uint64_t servingInstance(const std::string& path);

}  // namespace pk::winmsg
