/*
 * Checks how start switches are recognised. matchesSwitch compares one argument with one switch
 * word, and parseStartSwitches runs every argument through all switch words and sets a flag per
 * match.
 */
#include "app/commandline.h"

#include <gtest/gtest.h>

namespace {

// Outer whitespace is trimmed, case is ignored and one leading slash is allowed. A dash, a double
// slash, a space after the slash, extra letters or an empty text do not match.
TEST(CommandLine, SwitchWordsInAnyCaseWithOrWithoutSlash) {
    struct Case {
        const char* argument;
        bool matches;
    } cases[] = {{"TRAY", true},       {"tray", true},   {"/Tray", true},
                 {"  /tRaY \t", true}, {"-tray", false}, {"//tray", false},
                 {"/ tray", false},    {"trays", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(pk::matchesSwitch(c.argument, "TRAY"), c.matches) << c.argument;
}

TEST(CommandLine, EachArgumentIsTestedAgainstEverySwitch) {
    // "datei.mp3" matches no switch and is ignored, yet any non-empty list sets anyArgument, while
    // an empty list leaves it false.
    auto s = pk::parseStartSwitches({"", "/noindex", "datei.mp3", "OneCore", " readpath "});
    EXPECT_TRUE(s.noindex);
    EXPECT_TRUE(s.onecore);
    EXPECT_TRUE(s.readpath);
    EXPECT_FALSE(s.tray);
    EXPECT_TRUE(s.anyArgument);
    EXPECT_FALSE(pk::parseStartSwitches({}).anyArgument);
}

}  // namespace
