#pragma once
// Turns one decoded request into handler calls and the reply on the connection. The connection
// does not block: a peer that does not take its reply loses it.
#include <cstdint>
#include <string>

#include "platform/winmsg/winmsg_frame.h"

namespace pk::winmsg {

class WindowHandler;

RReply badRequestReply(const RRequest& request);
void dispatchRequest(WindowHandler& handler, uint64_t instance, int fd, const RRequest& request,
                     const std::string& payload);

}  // namespace pk::winmsg
