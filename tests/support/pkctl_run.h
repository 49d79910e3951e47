#pragma once
// Runs the built pkctl (PKCTL_PATH, from linking pk_test_pkctl).
#include <string>

#include "tests/support/run_program.h"

namespace pk::test {

// Arguments already quoted for the shell.
inline RRun pkctl(const std::string& args) {
    return runShell(std::string(PKCTL_PATH) + " " + args);
}

}  // namespace pk::test
