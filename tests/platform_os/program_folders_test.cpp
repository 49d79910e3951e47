/*
 * Tests the fixed install folder list, the choice of the last existing folder, and the
 * executable's path, name, folder and modification date.
 */
#include "platform/program_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/executable.h"
#include "platform/paths.h"
#include "tests/platform_os/temp_folder.h"

namespace {

TEST(ProgramFolders, ReadPathTestsInstallFoldersInOrder) {
    std::vector<std::string> expected{"/opt/Plattenkiste", "/usr/lib/plattenkiste",
                                      "/usr/local/lib/plattenkiste"};
    EXPECT_EQ(pk::readPathFolders(), expected);
}

TEST(ProgramFolders, LastExistingFolderWins) {
    pktest::TempFolder dir;
    for (auto name : {"eins", "drei"})
        std::filesystem::create_directories(dir.sub(name));
    EXPECT_EQ(pk::lastExistingFolder({dir.sub("eins"), dir.sub("zwei"), dir.sub("drei")}),
              dir.sub("drei"));
    // "eins" is the last existing one here even though it comes first.
    EXPECT_EQ(pk::lastExistingFolder({dir.sub("eins"), dir.sub("zwei")}), dir.sub("eins"));
    // If no folder exists, the result is empty.
    EXPECT_EQ(pk::lastExistingFolder({dir.sub("zwei")}), "");
}

TEST(Executable, PathNameFolderAndDate) {
    std::string path = pk::executablePath();
    // The expected name is this test binary's own, so the test only passes when run from it.
    EXPECT_EQ(pk::executableName(), "pk_platform_os_tests");
    EXPECT_EQ(pk::executableFolder() + "/" + pk::executableName(), path);
    EXPECT_EQ(pk::programFilesFolder(), pk::executableFolder());
    std::string date = pk::fileModificationDate(path);
    // A date is ten characters with a dot as its third; a missing file gives an empty string.
    EXPECT_EQ(date.size(), 10u);
    EXPECT_EQ(date[2], '.');
    EXPECT_EQ(pk::fileModificationDate("/gibt/es/nicht"), "");
}

}  // namespace
