// PlattenkisteSTT: hands a tag-edit request for one file to the running main program.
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
    std::vector<std::string> args;
    if (argc > 1) {
        args.emplace_back(argv[1]);  // exactly one argument is used
    }
    pk::runtagedit(args, pk::defaultlaunchersetup());
    return 0;
}
