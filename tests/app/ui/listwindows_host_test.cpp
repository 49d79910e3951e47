// The windows over the result list as the main window makes and opens them: by their commands,
// over its result grid, with its status dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/main_actions.h"
#include "app/ui/mainform.h"
#include "app/ui/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "platform/ui/statusdlg_qt.h"
#include "search/ui/dateicopy.h"
#include "search/ui/exportliste.h"
#include "search/ui/markierungsimport.h"
#include "search/ui/printform.h"
#include "search/ui/resultgrid_view.h"
#include "tests/platform_os/temp_folder.h"
#include "tests/search/search_test_util.h"
#include "tests/support/accessible.h"

namespace {

namespace fs = std::filesystem;

// Members are destroyed in reverse order, which would drop windows before form; TearDown therefore
// closes and drops form first, and windows goes afterwards with the fixture.
struct ListWindows : ::testing::Test {
    pktest::TempFolder dir;
    pk::ScriptedDialogs dialogs;
    // Declared after dialogs, so the scripted dialogs exist for as long as the scope holds them.
    pk::ScopedDialogs scope{dialogs};
    std::unique_ptr<pk::TMainform> form;
    std::unique_ptr<pk::TProgramWindows> windows;

    // A data folder with an index of two real files, the main window started over it.
    void SetUp() override {
        fs::create_directories(dir.sub("run"));
        // owner_all replaces the folder's mode with owner read, write and execute only, as a
        // private runtime folder needs.
        fs::permissions(dir.sub("run"), fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", dir.sub("run").c_str(), 1);
        const std::string data = dir.sub("appdata/Plattenkiste");
        fs::create_directories(data + "/index");
        fs::create_directories(dir.sub("musik"));
        fs::create_directories(dir.sub("ziel"));
        std::vector<searchtest::Row> rows;
        for (const char* name : {"Abba - Waterloo", "Queen - Bohemian Rhapsody"}) {
            const std::string file = dir.sub("musik/") + name + ".mp3";
            // Each file holds its own name as text, so the copy test can find it again by name.
            std::ofstream(file) << name;
            rows.push_back({name, file, {{pk::msf_duration, "02:05"}}});
        }
        // The index is built here and closed with db_done before the program opens the same
        // folder.
        pk::TDbDynGrid built("built");
        ASSERT_TRUE(searchtest::buildIndex(built, data + "/index/", "Musik", rows));
        built.db_done();
        // AKTUELL names the index built above, so the start loads "Musik" without asking.
        std::ofstream(data + "/Plattenkiste.INI") << "[KONFIG]\nAKTUELL=Musik\n";
        pk::RStartupInput input;
        input.executablePath = dir.sub("bin/Plattenkiste");
        // The data folder becomes appdata/Plattenkiste under the first base, matching the data
        // path used above.
        input.bases = {dir.sub("appdata"), ""};
        form = std::make_unique<pk::TMainform>();
        ASSERT_TRUE(form->FormCreate(input));
        windows = std::make_unique<pk::TProgramWindows>();
        form->attachWindows(windows.get());
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->startup().state().FbStartExecuted; }, 5000));
        // "Alle" fills the grid with both rows; the shown dialogs are then cleared so each test
        // sees only its own.
        ASSERT_TRUE(pktest::pressButton(form.get(), QStringLiteral("Alle")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, 10000));
        dialogs.shown.clear();
    }
    void TearDown() override {
        form->close();
        form.reset();
    }
};

TEST_F(ListWindows, EachCommandOpensItsWindowOverTheGrid) {
    ASSERT_NE(windows->as<pk::Texportliste>("Texportliste"), nullptr);
    ASSERT_NE(windows->as<pk::Tmarkierungsimport>("Tmarkierungsimport"), nullptr);
    ASSERT_NE(windows->as<pk::TDateicopyQt>("TDateicopy"), nullptr);
    auto* print = windows->as<pk::Tprintform>("Tprintform");
    ASSERT_NE(print, nullptr);

    form->run(pk::TMainAction::exportList);
    EXPECT_TRUE(windows->isVisible("Texportliste"));
    windows->hide("Texportliste");

    // With no current row, markImport refuses and shows its message instead of the window.
    form->resultView()->setCurrentIndex(QModelIndex());
    form->run(pk::TMainAction::markImport);
    EXPECT_FALSE(windows->isVisible("Tmarkierungsimport"));
    EXPECT_EQ(
        dialogs.texts(),
        std::vector<std::string>{"Sie müssen zuerst über die Suchfunktion Mediendateien suchen!"});
    form->resultView()->setCurrentIndex(form->resultView()->model()->index(0, 0));
    form->run(pk::TMainAction::markImport);
    EXPECT_TRUE(windows->isVisible("Tmarkierungsimport"));
    windows->hide("Tmarkierungsimport");

    const std::string pdf = dir.sub("liste.pdf");
    // The printer choice is replaced so the print goes to a PDF file instead of a printer dialog.
    print->druckerwahl = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    // The scripted answer for the input the print asks for.
    dialogs.inputs = {std::string("150")};
    form->run(pk::TMainAction::print);
    EXPECT_TRUE(fs::file_size(pdf) > 0);
    EXPECT_FALSE(windows->isVisible("Tprintform"));
}

TEST_F(ListWindows, CopyRunsInTheProgramsStatusDialog) {
    // Row 1 holds the Queen file, the one later expected in the status lines and in ziel.
    form->resultView()->setCurrentIndex(form->resultView()->model()->index(1, 0));
    form->run(pk::TMainAction::copyMove);
    QWidget* copy = windows->window("TDateicopy");
    ASSERT_TRUE(copy->isVisible());
    // The folder chooser returns ziel; "Ja" answers the confirmation that "Starten" asks for.
    dialogs.folders = {dir.sub("ziel")};
    ASSERT_TRUE(pktest::pressButton(copy, QStringLiteral("Verzeichnis wählen")));
    dialogs.answers = {pk::DialogButton::Yes};
    ASSERT_TRUE(pktest::pressButton(copy, QStringLiteral("Starten")));
    EXPECT_FALSE(copy->isVisible());
    EXPECT_TRUE(windows->isVisible("TStatusdlg"));
    const auto& lines = windows->as<pk::TStatusdlgQt>("TStatusdlg")->model().lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], dir.sub("musik/Queen - Bohemian Rhapsody.mp3"));
    EXPECT_EQ(lines[6], "*** Kopiervorgang beendet");
    EXPECT_TRUE(fs::exists(dir.sub("ziel/Queen - Bohemian Rhapsody.mp3")));
    // The main window is enabled again once the copy has finished.
    EXPECT_TRUE(form->isEnabled());
}

}  // namespace
