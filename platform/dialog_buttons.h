#pragma once
// Button captions and the safe or affirmative choice among a message's buttons, shared by the
// terminal and the Qt dialogs.
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace pk {

std::string_view buttonCaption(DialogButton button);
// The choice that changes nothing: No, else Cancel, Abort, NoToAll, Ignore, Ok; else the last.
DialogButton safeButton(const std::vector<DialogButton>& buttons);
// The affirmative choice: Yes, else Ok, YesToAll, All, Retry; else the safe one.
DialogButton affirmativeButton(const std::vector<DialogButton>& buttons);

}  // namespace pk
