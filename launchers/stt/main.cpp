// PlattenkisteSTT: hands a tag-edit request for one file to the running main program.
#include <string>
#include <vector>

#include "launchers/common/launcher_unit.h"

int main(int argc, char** argv) {
    std::vector<std::string> args;
    if (argc > 1) {
        args.emplace_back(argv[1]);  // exactly one argument is used
    }
    pk::runtagedit(args, pk::defaultlaunchersetup());
    return 0;
}
