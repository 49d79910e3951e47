#include "app/ui/mainform.h"
#include "app/startup_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <map>

#include "app/ui/program_windows.h"
#include "indexing/ui/indexerstellen_qt.h"
#include "indexing/ui/indexwindows.h"
#include "platform/scripted_dialogs.h"
#include "platform/version.h"
#include "settings/inifile.h"
#include "settings/konfig.h"
#include "tests/platform_os/temp_folder.h"
#include "tests/support/accessible.h"

namespace {

namespace fs = std::filesystem;

struct MainformFixture : ::testing::Test {
    pktest::TempFolder dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    pk::RStartupInput input;

    void SetUp() override {
        fs::create_directories(dir.sub("appdata"));
        fs::create_directories(dir.sub("run"));
        fs::permissions(dir.sub("run"), fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", dir.sub("run").c_str(), 1);  // its bus windows stay private
        input.executablePath = dir.sub("bin/Plattenkiste");
        input.bases = {dir.sub("appdata"), ""};
    }
};

TEST_F(MainformFixture, StartsShowsCaptionRunsStartTimerAndSavesOnClose) {
    pk::TMainform form;
    ASSERT_TRUE(form.FormCreate(input));
    pk::TProgramWindows windows;
    form.attachWindows(&windows);
    EXPECT_EQ(form.windowTitle().toStdString(), "Plattenkiste Ver. " + pk::programVersion());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.startup().state().FbStartExecuted; }, 5000));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(windows.isVisible("TAlbenExplorer"));  // ALBENEXPLORER defaults to on
    EXPECT_EQ(windows.window("TAlbenExplorer")->windowTitle(), "Albenexplorer");

    // First start of this version with no index: the welcome window asks to scan.
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.isVisible("Teinfuehrung"); }, 5000));
    auto texts = dialogs.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Es ist zur Zeit kein Index geladen.\n\rMöchten Sie jetzt Ihre "
                        "Datenträger nach Mediendateien durchsuchen lassen?"),
              texts.end());
    ASSERT_NE(form.indexWindows(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.indexWindows()->creationWindow().isVisible(); },
                                5000));  // Ja

    windows.hide("TAlbenExplorer");
    // Never below 680 × 400, nor below what the layout needs with this platform's fonts.
    EXPECT_GE(form.minimumWidth(), 680);
    EXPECT_GE(form.minimumHeight(), 400);
    EXPECT_EQ(form.minimumSize(), form.minimumSizeHint().expandedTo(QSize(680, 400)));
    const QSize size = form.minimumSize() + QSize(37, 23);
    form.resize(size);
    form.close();
    pk::IniFile ini;
    ASSERT_TRUE(ini.load(dir.sub("appdata/Plattenkiste/Plattenkiste.INI")));
    EXPECT_TRUE(ini.sectionExists("FORM_Mainform"));
    EXPECT_EQ(ini.readInteger("FORM_Mainform", "WIDTH_SCALED", 0), size.width());
    EXPECT_EQ(ini.readInteger("KONFIG", "UCOUNT", 0), 1);
    EXPECT_FALSE(ini.readBool("KONFIG", "ALBENEXPLORER", true));
    EXPECT_FALSE(windows.isVisible("Teinfuehrung"));
}

// The windows the hosts build have no empty stand-in beside them: every caption is one window.
// The keypad and the stream information are no widgets (a key filter, a bus window that other
// programs read).
TEST_F(MainformFixture, EveryWindowCaptionBelongsToOneWindow) {
    pk::TMainform form;
    ASSERT_TRUE(form.FormCreate(input));
    pk::TProgramWindows windows;
    form.attachWindows(&windows);
    std::map<std::string, int> captions;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->windowTitle().isEmpty())
            ++captions[w->windowTitle().toStdString()];
    }
    for (const char* caption : {"Playerstart für DJ-Betrieb", "API Trace", "Loop"})
        EXPECT_EQ(captions[caption], 1) << caption;
    for (const auto& [caption, count] : captions)
        EXPECT_EQ(count, 1) << caption;
    for (const char* cls :
         {"TAutoclosedialog", "TPK_WMSAPI", "Tkeypad", "Tloopmenue", "TPK_STREAMINFO"}) {
        EXPECT_EQ(windows.window(cls), nullptr) << cls;
    }
    // Every other window of the creation order is a real one: never a caption over nothing.
    for (const auto& cls : pk::windowCreationOrder()) {
        const std::string_view name = cls.className;
        if (name == "TMainform" ||
            std::find(pk::kWindowsBuiltByHosts.begin(), pk::kWindowsBuiltByHosts.end(), name) !=
                pk::kWindowsBuiltByHosts.end())
            continue;
        QWidget* w = windows.window(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->findChildren<QWidget*>().isEmpty()) << name;
    }
}

// A control a layout squeezed to nothing, or placed outside its window, can be seen by a screen
// reader but never clicked, and one without a name is a blank to it: every window of the
// program, shown at its own size, has none of either.
TEST_F(MainformFixture, EveryShownControlHasRoomInItsWindowAndAName) {
    pk::TMainform form;
    ASSERT_TRUE(form.FormCreate(input));
    pk::TProgramWindows windows;
    form.attachWindows(&windows);
    std::vector<QWidget*> shown{&form};
    for (const auto& cls : pk::windowCreationOrder()) {
        if (QWidget* w = windows.window(cls.className))
            shown.push_back(w);
    }
    int checked = 0;
    const auto check = [&](QWidget* window) {
        EXPECT_EQ(pktest::unreachableControls(window, &checked), QStringList())
            << window->objectName().toStdString();
    };
    for (QWidget* window : shown) {
        window->show();
        QApplication::processEvents();
        check(window);
        // Every page of a tabbed window in turn.
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                check(window);
            }
        }
        window->hide();
    }
    EXPECT_GT(checked, 200);
}

// The column width button "<  >": the mouse's halves are actions of their own for a screen
// reader, and Left and Right for the keyboard.
TEST_F(MainformFixture, ColumnWidthButtonHalvesAreActionsAndKeys) {
    pk::TMainform form;
    ASSERT_TRUE(form.FormCreate(input));
    form.resize(1100, 640);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* button = pktest::findAccessible(
        &form, QAccessible::Button, QStringLiteral("Spaltenbreite der Zusatzinformationen"));
    ASSERT_NE(button, nullptr);
    const int start = pk::konfig().Spaltenposition;
    button->actionInterface()->doAction(QStringLiteral("verbreitern"));
    EXPECT_EQ(pk::konfig().Spaltenposition, start + 10);
    button->actionInterface()->doAction(QStringLiteral("verschmälern"));
    button->actionInterface()->doAction(QStringLiteral("verschmälern"));
    EXPECT_EQ(pk::konfig().Spaltenposition, start - 10);
    auto* widget = qobject_cast<QWidget*>(button->object());
    QTest::keyClick(widget, Qt::Key_Left);
    EXPECT_EQ(pk::konfig().Spaltenposition, start);
    QTest::keyClick(widget, Qt::Key_Right);
    EXPECT_EQ(pk::konfig().Spaltenposition, start - 10);
    form.close();
}

}  // namespace
