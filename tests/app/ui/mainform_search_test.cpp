// The main window as a user and a screen reader drive it: a real index in the data folder, the
// search through the controls, the grid's cells, keys, the tool bar, the sort menu and the
// context menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/main_actions.h"
#include "app/ui/mainform.h"
#include "app/ui/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "playlists/userplaylist_unit.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/albenexplorer.h"
#include "search/ui/albflow.h"
#include "search/ui/flowobj.h"
#include "search/ui/resultgrid_view.h"
#include "settings/konfig.h"
#include "tests/app/ui/mainform_driver.h"
#include "tests/search/search_test_util.h"
#include "tests/support/accessible.h"

namespace {

namespace fs = std::filesystem;
using pktest::findAccessible;

struct MainformSearch : pktest::MainformTest {
    void SetUp() override {
        const std::string data = dataPath();
        fs::create_directories(data + "/index");
        fs::create_directories(dir.sub("musik"));
        std::vector<searchtest::Row> rows;
        for (const char* name : {"The Beatles - Help", "Abba - Waterloo", "The Beatles - Yesterday",
                                 "Queen - Bohemian Rhapsody"}) {
            const std::string file = dir.sub("musik/") + name + ".mp3";
            std::ofstream(file) << "x";
            rows.push_back({name, file, {{pk::msf_duration, "02:05"}}});
        }
        pk::TDbDynGrid built("built");
        ASSERT_TRUE(searchtest::buildIndex(built, data + "/index/", "Musik", rows));
        built.db_done();
        std::ofstream(data + "/Plattenkiste.INI") << "[KONFIG]\nAKTUELL=Musik\n";
        // The default playlist of the last run, with two entries.
        fs::create_directories(data + "/UserPlaylists");
        std::ofstream(pk::TUserPlaylist(data).defaultfile()) << "#EXTM3U\n#EXTINF:1,Eins\n"
                                                             << rows[0].path << "\n#EXTINF:1,Zwei\n"
                                                             << rows[1].path << "\n";
        startProgram();
    }
};

TEST_F(MainformSearch, EnterSearchesAndTheGridShowsTheHitsToAScreenReader) {
    search("beatles");
    EXPECT_EQ(hits(), "2 Dat.");
    EXPECT_EQ(cell(0, 0), "  The Beatles - Help");
    EXPECT_EQ(cell(1, 0), "  The Beatles - Yesterday");
    // The term went into the history, newest first.
    QComboBox* box = comboLabelled("Suchbegriff");
    ASSERT_NE(box, nullptr);
    ASSERT_GT(box->count(), 0);
    EXPECT_EQ(box->itemText(0), "beatles");
    QAccessibleInterface* index = findAccessible(form.get(), QAccessible::ComboBox, "Index");
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->text(QAccessible::Value), "Musik");

    // "+" in the grid marks the current row; a letter goes on in the search input.
    auto* grid = form->resultView();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QTest::keyClick(grid, Qt::Key_Plus);
    EXPECT_EQ(cell(1, 0), "×The Beatles - Yesterday");
    QTest::keyClick(grid, Qt::Key_Q);
    EXPECT_EQ(box->currentText(), "beatlesq");
    EXPECT_TRUE(box->hasFocus() || box->lineEdit()->hasFocus());
}

TEST_F(MainformSearch, AlleListsEveryRowAndOptionsSearchAgain) {
    ASSERT_TRUE(pktest::pressButton(form.get(), QStringLiteral("Alle")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, 10000));
    EXPECT_EQ(hits(), "4 Dat.");
    // "Video" with the term present: no audio file passes.
    QWidget* video = control(QAccessible::RadioButton, "Video");
    ASSERT_NE(video, nullptr);
    QTest::mouseClick(video, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, 10000));
    EXPECT_EQ(hits(), "0 Dat.");
}

TEST_F(MainformSearch, SortMenuOrdersByNameDescendingAndPlayingTimeIsSummed) {
    ASSERT_TRUE(pktest::pressButton(form.get(), QStringLiteral("Alle")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, 10000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !form->commands() || !form->infoThreadReading(); }, 10000));
    ASSERT_TRUE(pktest::pressButton(form.get(), QStringLiteral("Sortieren")));
    auto* down = qobject_cast<QAbstractButton*>(control(QAccessible::RadioButton, "abst."));
    ASSERT_NE(down, nullptr);
    down->click();
    QAccessibleInterface* list =
        findAccessible(form.get(), QAccessible::List, QStringLiteral("Sortierung"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->childCount(), 16);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "nach Name");
    auto* view = qobject_cast<QAbstractItemView*>(list->object());
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // The sort runs on a worker; the grid rests meanwhile. (Read from the model: the offscreen
    // platform has no accessibility bridge to tell the cached cells about the model's reset.)
    auto text = [&](int row) {
        return form->resultView()->model()->index(row, 0).data().toString();
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !form->searching() && text(0) == "  The Beatles - Yesterday"; }, 10000));
    EXPECT_EQ(text(3), "  Abba - Waterloo");

    form->resultView()->setCurrentIndex(form->resultView()->model()->index(0, 0));
    form->run(pk::TMainAction::playingTime);
    ASSERT_FALSE(dialogs.texts().empty());
    EXPECT_EQ(dialogs.texts().back(),
              "Die Spieldauer beträgt\n\r8 Minuten, 20 Sekunden\n\r\n\r(4 Titel verarbeitet)");
}

TEST_F(MainformSearch, ToolBarAndContextMenuOfferEveryCommandByName) {
    QStringList tools = pktest::accessibleNames(form.get(), QAccessible::Button);
    for (const pk::RToolButton& tool : pk::kToolButtons)
        EXPECT_TRUE(tools.contains(QString::fromUtf8(tool.hint.data(), tool.hint.size())))
            << tool.hint;
    // The welcome window of a first start takes the focus when it opens: close it first.
    QWidget* welcome = windows->window("Teinfuehrung");
    ASSERT_TRUE(QTest::qWaitFor([&] { return welcome->isVisible(); }, 5000));
    welcome->close();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QStringList shown;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    shown << action->text();
            }
            menu->close();
        }
    });
    ASSERT_TRUE(form->isEnabled());
    ASSERT_TRUE(form->resultView()->isEnabled());
    QWidget* viewport = form->resultView()->viewport();
    // What a right press or the menu key gives the grid.
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(10, 5),
                            viewport->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(viewport, &press);
    ASSERT_EQ(shown.size(), static_cast<int>(pk::kResultGridMenu.size()));
    EXPECT_EQ(shown.first(), "Abspielen (=Doppelklick)");
    EXPECT_EQ(shown.last(), "Spieldauer ausrechnen");
}

TEST_F(MainformSearch, TheDefaultPlaylistOfTheLastRunIsOpenedAtStart) {
    EXPECT_GE(form->playlistRowCount(), 2);
}

TEST_F(MainformSearch, ARowCommandWithoutHitsAsksForASearchFirst) {
    form->run(pk::TMainAction::deleteFile);
    ASSERT_FALSE(dialogs.texts().empty());
    EXPECT_EQ(dialogs.texts().back(),
              "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!");
}

// The album explorer beside the main window: a mode button and "*" list the one folder album,
// Enter in its list shows the album's files in the main grid, its commands reach the album.
TEST_F(MainformSearch, AlbumExplorerListsAlbumsAndChoosingOneSearchesForIt) {
    auto* explorer = windows->as<pk::TAlbenExplorer>("TAlbenExplorer");
    ASSERT_NE(explorer, nullptr);
    form->show();
    if (!explorer->isVisible())  // shown at start as the last run left it
        EXPECT_TRUE(pktest::pressButton(form.get(), QStringLiteral("Alben")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return explorer->isVisible(); }, 2000));
    EXPECT_EQ(explorer->x(), form->frameGeometry().right() + 1);
    EXPECT_EQ(explorer->y(), form->frameGeometry().top());
    // Docked at its narrow width, every control still has room for its caption.
    EXPECT_EQ(pktest::unreachableControls(explorer), QStringList());

    QAccessibleInterface* folderMode =
        findAccessible(explorer, QAccessible::RadioButton, QStringLiteral("Verzeichnis"));
    ASSERT_NE(folderMode, nullptr);
    folderMode->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(pk::konfig().Suchalbum, U'v');
    auto* input = qobject_cast<QComboBox*>(
        findAccessible(explorer, QAccessible::ComboBox, QStringLiteral("Album"))->object());
    QTest::keyClicks(input->lineEdit(), QStringLiteral("*"));
    QTest::keyClick(input->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, 10000));
    QAccessibleInterface* list =
        findAccessible(explorer, QAccessible::Table, QStringLiteral("Alben"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "musik");
    EXPECT_EQ(list->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), "4");
    EXPECT_EQ(
        qobject_cast<QLabel*>(
            findAccessible(explorer, QAccessible::StaticText, QStringLiteral("Treffer"))->object())
            ->text(),
        "=> 1 Alben ");

    auto* albums = qobject_cast<QWidget*>(list->object());
    albums->setFocus();
    QTest::keyClick(albums, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching() && hits() == "4 Dat."; }, 10000));
    EXPECT_EQ(pk::konfig().Suchquelle, U'a');

    for (QAction* action : albums->actions()) {
        if (action->text() == "Cover anzeigen")
            action->trigger();
    }
    ASSERT_FALSE(dialogs.texts().empty());
    EXPECT_EQ(dialogs.texts().back(), "Im Ordner " + dir.sub("musik") + " liegt kein Cover!");
    EXPECT_TRUE(pktest::pressButton(explorer, QStringLiteral("Stöbern")));
    EXPECT_TRUE(windows->isVisible("Talbflow"));
}

// The cover browser over the explorer's one album: Enter opens the middle album, the main search
// for it runs on its worker, and the album's titles fill the list inside the cover.
TEST_F(MainformSearch, CoverBrowserOpensTheMiddleAlbumThroughTheMainSearch) {
    auto* explorer = windows->as<pk::TAlbenExplorer>("TAlbenExplorer");
    auto* flow = windows->as<pk::Talbflow>("Talbflow");
    ASSERT_NE(explorer, nullptr);
    ASSERT_NE(flow, nullptr);
    form->show();
    if (!explorer->isVisible())
        EXPECT_TRUE(pktest::pressButton(form.get(), QStringLiteral("Alben")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return explorer->isVisible(); }, 2000));
    findAccessible(explorer, QAccessible::RadioButton, QStringLiteral("Verzeichnis"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, 10000));
    dialogs.answers.push_back(pk::DialogButton::Yes);  // load every album first
    EXPECT_TRUE(pktest::pressButton(explorer, QStringLiteral("Stöbern")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching() && flow->isVisible(); }, 10000));
    EXPECT_EQ(dialogs.texts().back(),
              "Sie haben noch keine Alben zum Durchblättern in der Liste, wollen Sie alle laden?");
    for (QTimer* timer : flow->findChildren<QTimer*>())
        timer->stop();
    ASSERT_TRUE(QTest::qWaitForWindowActive(flow));
    EXPECT_EQ(flow->frontTile(flow->flow().middle())->accessibleName(), "musik\n\r4 Titel");

    QTest::keyClick(flow, Qt::Key_Return);
    flow->keytimerTimer();
    QAccessibleInterface* list = findAccessible(flow, QAccessible::List, QStringLiteral("Titel"));
    ASSERT_NE(list, nullptr);
    auto* titles = qobject_cast<QListWidget*>(list->object());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return titles->isEnabled() && titles->count() == 4; }, 10000));
    EXPECT_EQ(hits(), "4 Dat.");
    EXPECT_EQ(pk::konfig().Suchquelle, U'a');
    QStringList shown, grid;
    for (int r = 0; r < 4; ++r) {
        shown << titles->item(r)->text();
        grid << QString::fromStdString(form->results()->grid().getcell(0, r));
    }
    EXPECT_EQ(shown, grid);
    EXPECT_TRUE(shown.contains(QStringLiteral("  Abba - Waterloo")));  // as the grid shows it
    QTest::keyClick(flow, Qt::Key_Escape);
    flow->keytimerTimer();
    EXPECT_FALSE(flow->isVisible());
}

}  // namespace
