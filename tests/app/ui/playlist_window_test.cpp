// The playlist in the program: the real windows in their places, the default list loaded at
// start and saved at close, the main window's append and the console reaching the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/ui/editordlg.h"
#include "app/ui/mainform.h"
#include "app/ui/playback_host.h"
#include "app/ui/playlist_host.h"
#include "app/ui/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "playlists/ui/playlistexport_qt.h"
#include "playlists/ui/playlistimport_qt.h"
#include "playlists/ui/userplaylist_model.h"
#include "playlists/ui/userplayliste_qt.h"
#include "playlists/userplaylist_unit.h"
#include "settings/inifile.h"
#include "tests/platform_os/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads the file as raw bytes, so CR LF line ends are compared exactly; for a missing file the
// stream fails and the range is empty, giving "".
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a fresh temporary folder. The scope member is declared after dialogs, so it is
// built after the scripted dialogs and destroyed before them, and every message of the program
// goes to them for the whole test.
struct PlaylistWindowFixture : ::testing::Test {
    pktest::TempFolder dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    pk::RStartupInput input;
    std::string defaultList;

    void SetUp() override {
        // The UserPlaylists folder exists before start, so the default list can be written there
        // before FormCreate and saved back at close.
        fs::create_directories(dir.sub("appdata/Plattenkiste/UserPlaylists"));
        fs::create_directories(dir.sub("run"));
        // The runtime folder is made owner-only before XDG_RUNTIME_DIR points to it; overwrite
        // flag 1 replaces any value a previous test set.
        fs::permissions(dir.sub("run"), fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", dir.sub("run").c_str(), 1);
        input.executablePath = dir.sub("bin/Plattenkiste");
        // With this base the program's INI lands at appdata/Plattenkiste/Plattenkiste.INI, where
        // the test reads it after close.
        input.bases = {dir.sub("appdata"), ""};
        defaultList = dir.sub("appdata/Plattenkiste/UserPlaylists/Default.m3u");
    }
};

TEST_F(PlaylistWindowFixture, DefaultListIsLoadedAtStartAndSavedAtClose) {
    // Written before FormCreate so the start loads it: an #EXTINF line "0,title | info" followed
    // by the path, each ended by CR LF.
    std::ofstream(defaultList, std::ios::binary)
        << "#EXTM3U\r\n#EXTINF:0,Eins | I\r\n/musik/eins.mp3\r\n";
    pk::TMainform form;
    ASSERT_TRUE(form.FormCreate(input));
    pk::TProgramWindows windows;
    form.attachWindows(&windows);
    // Waits up to 5 s for the start timer, which loads the list and builds the windows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.startup().state().FbStartExecuted; }, 5000));

    // The import and export windows are looked up by class name too; all three must exist as real
    // windows after start.
    auto* window = windows.as<pk::TuserplaylisteQt>("Tuserplayliste");
    ASSERT_NE(window, nullptr);
    EXPECT_NE(windows.as<pk::TuserplaylistenimportQt>("Tuserplaylistenimport"), nullptr);
    EXPECT_NE(windows.as<pk::TuserplaylistenexportQt>("Tuserplaylistenexport"), nullptr);
    ASSERT_EQ(window->model().rowCount(), 1);
    // The title shows in the first column with two leading blanks: "Eins" from the file becomes "
    // Eins".
    EXPECT_EQ(window->model().data(window->model().index(0, 0)).toString(), "  Eins");

    // The result grid's append goes to the list only while its window is shown.
    EXPECT_FALSE(form.playlistShown());
    // Before the window is shown neither the form nor the playback host sees the list as visible.
    EXPECT_FALSE(form.playback()->playlistVisible());
    windows.show("Tuserplayliste");
    EXPECT_TRUE(form.playlistShown());
    EXPECT_TRUE(form.playback()->playlistVisible());
    std::string error;
    // Path, title and info are appended as a new row; error stays an out-parameter for the failing
    // case, and the call returns true here.
    EXPECT_TRUE(form.appendToPlaylist("/musik/neu.mp3", "Neu", "Info", error));
    EXPECT_EQ(window->model().rowCount(), 2);
    // The console's title choice walks the same list.
    ASSERT_NE(form.playback()->playlist(), nullptr);
    // The playback host reaches the same list: row 1 is the entry just appended, shown as "  Neu".
    EXPECT_EQ(form.playback()->playlist()->rowCount(), 2);
    EXPECT_EQ(form.playback()->playlist()->firstCell(1), "  Neu");
    // The docked window stands below the main window.
    EXPECT_EQ(window->frameGeometry().top(),
              form.frameGeometry().top() + form.frameGeometry().height());

    form.close();
    // Close appends the new entry after the loaded one as "#EXTINF:0,Neu | Info" plus its path,
    // all with CR LF; USERPLAYLISTE is saved as true because the window was shown at close.
    EXPECT_EQ(readAll(defaultList),
              "#EXTM3U\r\n#EXTINF:0,Eins | I\r\n/musik/eins.mp3\r\n"
              "#EXTINF:0,Neu | Info\r\n/musik/neu.mp3\r\n");
    pk::IniFile ini;
    ASSERT_TRUE(ini.load(dir.sub("appdata/Plattenkiste/Plattenkiste.INI")));
    EXPECT_TRUE(ini.readBool("KONFIG", "USERPLAYLISTE", false));
}

// Closing the playlist window itself saves the list and records it as closed.
TEST_F(PlaylistWindowFixture, ClosingTheWindowSavesTheDefaultList) {
    pk::TMainform form;
    ASSERT_TRUE(form.FormCreate(input));
    pk::TProgramWindows windows;
    form.attachWindows(&windows);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.startup().state().FbStartExecuted; }, 5000));
    auto* window = windows.as<pk::TuserplaylisteQt>("Tuserplayliste");
    ASSERT_NE(window, nullptr);
    // Shows the window through its own method rather than through the windows registry, so the
    // append below reaches the list.
    window->anzeigen(true);
    std::string error;
    // An empty info gives "A |" in the saved line, with no blank after the bar.
    form.appendToPlaylist("/musik/a.mp3", "A", "", error);
    // Closing only the list window writes the file and clears playlistShown, before the main form
    // closes.
    window->close();
    EXPECT_EQ(readAll(defaultList), "#EXTM3U\r\n#EXTINF:0,A |\r\n/musik/a.mp3\r\n");
    EXPECT_FALSE(form.playlistShown());
    form.close();
}

// The check's report opens in the program's text editor.
TEST_F(PlaylistWindowFixture, ReportOpensInTheTextEditor) {
    pk::TProgramWindows windows;
    pk::TUserPlaylist list(dir.sub("appdata"));
    // A playlist host built alone, with no main form, around a user playlist in the test folder.
    pk::TPlaylistHost host(list, nullptr, {});
    QWidget main;
    // Adopting registers the host's window in the registry under "Tuserplayliste", checked on the
    // next line.
    host.adoptWindows(windows, main);
    EXPECT_EQ(windows.window("Tuserplayliste"), host.window());
    const std::string report = dir.sub("appdata/playlistreport.txt");
    std::ofstream(report) << "Folgende Playlisteneinträge konnten nicht korrigiert werden:\n";
    // The editor is found in the same registry as "TEditorDlg", shown and holding the report's
    // path.
    host.opentexteditor(report);
    auto* editor = windows.as<pk::TEditorDlg>("TEditorDlg");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->path(), report);
    editor->hide();
}

}  // namespace
