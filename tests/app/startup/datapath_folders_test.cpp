/*
 * Tests three start-up helpers. startPathFor chooses the folder the program starts from, depending
 * on the readpath switch and a list of install folders. createDataFolders creates index,
 * UserPlaylists and download in that order, stops at the first failure and warns through the
 * dialog layer. missingDataPathMessage builds the text shown when no data path exists.
 */
#include "app/datapath_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scripted_dialogs.h"
#include "tests/platform_os/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// With readpath the last existing candidate wins: usrlib is missing and usrlocal comes after opt,
// so usrlocal is chosen. If none exists, the program folder is kept. Without readpath the program
// folder is used with backslashes turned into slashes and the trailing separator dropped, so
// "\prog\bin\" gives "/prog/bin".
TEST(StartPath, ReadPathTakesTheLastExistingInstallFolder) {
    pktest::TempFolder dir;
    fs::create_directories(dir.sub("opt"));
    fs::create_directories(dir.sub("usrlocal"));
    std::vector<std::string> folders{dir.sub("opt"), dir.sub("usrlib"), dir.sub("usrlocal")};
    pk::RStartSwitches readpath;
    readpath.readpath = readpath.anyArgument = true;
    EXPECT_EQ(pk::startPathFor("/prog/bin", readpath, folders), dir.sub("usrlocal"));
    EXPECT_EQ(pk::startPathFor("/prog/bin", readpath, {dir.sub("usrlib")}), "/prog/bin");
    pk::RStartSwitches tray;
    tray.anyArgument = true;
    EXPECT_EQ(pk::startPathFor("\\prog\\bin\\", tray, folders), "/prog/bin");
}

TEST(DataFolders, CreatedInOrderOrWarned) {
    pktest::TempFolder dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    EXPECT_TRUE(pk::createDataFolders(dir.path()));
    for (auto name : {"index", "UserPlaylists", "download"})
        EXPECT_TRUE(fs::is_directory(dir.sub(name)));
    EXPECT_TRUE(dialogs.shown.empty());

    // A plain file named UserPlaylists blocks the second folder. index is still created, download
    // is never tried, and exactly one message naming the data path is shown.
    pktest::TempFolder blocked;
    std::ofstream(blocked.sub("UserPlaylists")) << "kein Ordner";
    EXPECT_FALSE(pk::createDataFolders(blocked.path()));
    EXPECT_TRUE(fs::is_directory(blocked.sub("index")));
    EXPECT_FALSE(fs::exists(blocked.sub("download")));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Fehler: Verzeichnisstuktur konnte nicht angelegt werden\n\r"
                                       "Datenpfad: " +
                                       blocked.path()});
}

// Even with an empty data path the "Datenpfad:" label stays in the text, followed directly by the
// line break.
TEST(DataFolders, MissingPathMessage) {
    EXPECT_EQ(pk::missingDataPathMessage("/prog", ""),
              "Interner Fehler: Es konnte kein Datenpfad gefunden/erzeugt werden!\n\r"
              "Startpfad:/prog\n\rDatenpfad:\n\r\n\r"
              "Sollte dieses Problem permanent auftreten, wenden Sie sich bitte an den "
              "technischen Support!");
}

}  // namespace
