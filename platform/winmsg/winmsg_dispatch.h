#pragma once
// Turns one decoded request into handler calls and the reply on the connection.
#include <cstdint>
#include <string>

#include "platform/winmsg/winmsg_frame.h"

namespace pk::winmsg {

class WindowHandler;

// Reads a request header and its payload from a connection; false when it is malformed.
bool readRequest(int fd, RRequest& request, std::string& payload);
RReply badRequestReply(const RRequest& request);
void dispatchRequest(WindowHandler& handler, uint64_t instance, int fd, const RRequest& request,
                     const std::string& payload);

}  // namespace pk::winmsg
