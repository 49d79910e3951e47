// The main window's "Konfig" and "Index" buttons open the real dialogs; what they change
// reaches the settings file and the window's index selector.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "app/ui/frmkonfig.h"
#include "app/ui/mainform.h"
#include "app/ui/program_windows.h"
#include "indexing/indexverwaltung_unit.h"
#include "indexing/mediaindex_unit.h"
#include "indexing/ui/indexverwaltung_qt.h"
#include "platform/scripted_dialogs.h"
#include "settings/inifile.h"
#include "settings/konfig.h"
#include "tests/platform_os/temp_folder.h"
#include "tests/support/accessible.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// Fixture that builds a data folder holding one index file with a single row, plus a settings file
// that names that index as current. The window's start therefore picks it up without a scan, and
// the scripted dialogs answer any message box the test triggers.
struct MainformDialogs : ::testing::Test {
    pktest::TempFolder dir;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    RStartupInput input;
    std::string data;

    void SetUp() override {
        fs::create_directories(dir.sub("run"));
        // The runtime folder is made owner-only before it is exported, because Qt checks the
        // permissions of XDG_RUNTIME_DIR and warns when others have access.
        fs::permissions(dir.sub("run"), fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", dir.sub("run").c_str(), 1);
        input.executablePath = dir.sub("bin/Plattenkiste");
        input.bases = {dir.sub("appdata"), ""};
        data = dir.sub("appdata/Plattenkiste");
        fs::create_directories(data + "/index");
        TDbDynGrid grid("make");
        ASSERT_TRUE(createMediaIndexFile(grid, data + "/index/Musik.db"));
        // The rows below go into the Musik index in this folder, and db_done finishes the write
        // before the window reads the file.
        ASSERT_TRUE(grid.db_init(data + "/index/", {"Musik"}, 9));
        grid.db_addrow({"a", "/m/a.mp3", "", ""});
        grid.db_done();
        IniFile ini;  // the index selected at the last end
        ini.writeString("KONFIG", "AKTUELL", "Musik");
        ASSERT_TRUE(ini.save(data + "/Plattenkiste.INI"));
    }
};

TEST_F(MainformDialogs, KonfigAndIndexButtonsOpenTheRealDialogs) {
    TMainform form;
    ASSERT_TRUE(form.FormCreate(input));
    TProgramWindows windows;
    form.attachWindows(&windows);
    // FormCreate only prepares the window and its start timer, so the test waits up to five
    // seconds for the timer-driven start to finish before the selector holds the index.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.startup().state().FbStartExecuted; }, 5000));
    EXPECT_EQ(form.indexSelectorText(), "Musik");
    ASSERT_NE(windows.window("Tdbdyngridimport_form"), nullptr);

    // The settings window is one of the windows created with the main window, so pressing the
    // button has to show this same object.
    auto* konfigWindow = windows.as<Tfrmkonfig>("Tfrmkonfig");
    ASSERT_NE(konfigWindow, nullptr);
    ASSERT_TRUE(pktest::pressButton(&form, QStringLiteral("Konfig")));
    ASSERT_TRUE(konfigWindow->isVisible());
    // The value is typed into the edit field the way a user would, so the save path reads it from
    // the widget.
    konfigWindow->findChild<QLineEdit*>(QStringLiteral("fader_vol_innen_eingabe"))
        ->setText(QStringLiteral("40"));
    // Saving hides the window, puts 40 into the global konfig and writes it to the INI file. The
    // INI is read back with default 0, so a missing key fails the check.
    ASSERT_TRUE(pktest::pressButton(konfigWindow, QStringLiteral("Konfig speichern")));
    EXPECT_FALSE(konfigWindow->isVisible());
    EXPECT_EQ(konfig().FADER_VOL_INNEN, 40);
    IniFile ini;
    ASSERT_TRUE(ini.load(data + "/Plattenkiste.INI"));
    EXPECT_EQ(ini.readInteger("KONFIG", "FADER_VOL_INNEN", 0), 40);

    auto* manager = windows.as<TIndexverwaltungQt>("Tindexverwaltung");
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(pktest::pressButton(&form, QStringLiteral("Index")));
    ASSERT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->logic().liste, std::vector<std::string>{"Musik"});
    EXPECT_EQ(manager->logic().selected, "Musik");
    // Deleting asks for confirmation, so a Yes is queued first. Deletion removes the file, and the
    // main window's selector then falls back to kKeinIndex.
    dialogs.answers = {DialogButton::Yes};
    ASSERT_TRUE(pktest::pressButton(manager, QStringLiteral("Löschen")));
    EXPECT_FALSE(fs::exists(data + "/index/Musik.db"));
    EXPECT_EQ(form.indexSelectorText(), std::string(kKeinIndex));
    ASSERT_TRUE(pktest::pressButton(manager, QStringLiteral("Schließen")));
    EXPECT_FALSE(manager->isVisible());
    form.close();
}

}  // namespace
}  // namespace pk
