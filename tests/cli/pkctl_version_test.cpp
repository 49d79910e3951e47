// pkctl's version as a packager's tools ask for it: the flag and the command say the same.
#include <gtest/gtest.h>

#include "platform/version.h"
#include "tests/support/pkctl_run.h"

namespace {

using pk::test::pkctl;

TEST(PkctlVersion, FlagAndCommandPrintTheProgramVersion) {
    const pk::test::RRun flag = pkctl("--version");
    const pk::test::RRun command = pkctl("version");
    EXPECT_EQ(flag.status, 0) << flag.err;
    EXPECT_EQ(flag.out, pk::programVersion() + "\n");
    EXPECT_EQ(command.out, flag.out);
    // The help names the flag, so the manual page made from it does too.
    EXPECT_NE(pkctl("--help").out.find("--version"), std::string::npos);
}

}  // namespace
