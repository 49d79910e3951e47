// PlattenkistePU: passes the main program's own switches on, or starts it with them.
#include <string>
#include <vector>

#include "launchers/common/launcher_unit.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pk::runforwarder(args, pk::defaultlaunchersetup());
    return 0;
}
