// PlattenkistePU: passes the main program's own switches on, or starts it with them.
#include <string>
#include <vector>

#include "launchers/common/launcher_messages.h"
#include "launchers/common/launcher_unit.h"
#ifdef PK_MESSAGE_BOXES
#include "platform/product.h"
#include "platform/ui/display_dialogs.h"
#endif

int main(int argc, char** argv) {
#ifdef PK_MESSAGE_BOXES
    pk::TDisplayDialogs boxes{std::string(pk::kProductWord)};
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    pk::runforwarder(args, pk::defaultlaunchersetup());
    return 0;
}
