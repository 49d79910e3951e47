// The playlist window: the grid shows the list in place, keys, tool bar, menus and drops reach
// the list, the file menu writes and reads real M3U files.
#include "playlists/ui/userplayliste_qt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "playlists/playlist_messages.h"
#include "playlists/ui/userplaylist_model.h"
#include "playlists/ui/userplaylist_view.h"
#include "playlists/userplaylist_unit.h"
#include "settings/konfig.h"
#include "tests/playlists/playlist_fakes.h"
#include "tests/support/temp_folder.h"
#include "ui_fixture.h"

namespace {

using pk::testing::byName;
using pk::testing::readBytes;
using pk::testing::writeBytes;

class UserplaylisteWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pk::konfig().userplaylistemode = 0;
        list.setfileinfo(&names);
    }
    void TearDown() override { pk::konfig().userplaylistemode = 0; }

    std::string media(const std::string& name) {
        const std::string path = dir.file(name);
        writeBytes(path, "0123456789");
        return path;
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (int r = 0; r < list.rowcount(); ++r)
            out.push_back(list.path(r));
        return out;
    }
    QString shown(int row, int col) {
        return window.model().data(window.model().index(row, col)).toString();
    }
    QAction* item(QMenu& menu, const QString& text) {
        for (QAction* a : menu.actions()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }
    void sendKey(QWidget* w, int key, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &down);
    }

    pk::testing::TempFolder dir;
    pk::ScriptedDialogs dlg;
    pk::ScopedDialogs scope{dlg};
    pk::testing::FakeHost host;
    pk::testing::NameInfo names;
    pk::TUserPlaylist list{dir.path(), &host};
    pk::TuserplaylisteQt window{list};
};

TEST_F(UserplaylisteWindowTest, GridShowsTheListAndTheCountLine) {
    auto* count = byName<QLabel>(window, QStringLiteral("Anzahl"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->objectName(), "lbl_anzahl");
    EXPECT_EQ(count->text(), "0 Dat.");
    list.addfile(dir.file("a.mp3"), "Artist - Titel", "128 kBit", 99, true);
    list.addfile(dir.file("b.mp3"), "\xC3\x97Zweiter", "", 99, false);
    EXPECT_EQ(window.model().rowCount(), 2);
    EXPECT_EQ(shown(0, 0), "  Artist - Titel");
    EXPECT_EQ(shown(0, 1), "128 kBit");
    EXPECT_EQ(shown(1, 0), "  Zweiter");  // the result grid's mark is gone
    window.statustimerTimer();
    EXPECT_EQ(count->text(), "2 Dat.");

    // A screen reader reads the same cells.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&window.view());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->tableInterface(), nullptr);
    EXPECT_EQ(grid->text(QAccessible::Name), "Titelliste");
    EXPECT_EQ(grid->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "  Artist - Titel");
    EXPECT_EQ(grid->tableInterface()->rowCount(), 2);
}

TEST_F(UserplaylisteWindowTest, ControlsCarryTheirCaptionsAndHints) {
    const std::vector<std::pair<QString, QString>> controls = {{"Playliste", "rb_playliste"},
                                                               {"Warteliste", "rb_warteliste"},
                                                               {"Vorh.", "b_vorh"},
                                                               {"Nächst.", "b_naechst"},
                                                               {"Absp.", "b_abspielen"}};
    for (const auto& [name, object] : controls) {
        QWidget* w = byName(window, name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_EQ(w->objectName(), object);
    }
    for (size_t i = 0; i < pk::kPlaylistToolHints.size(); ++i) {
        auto* b = byName<QToolButton>(window, QString::fromUtf8(pk::kPlaylistToolHints[i]));
        ASSERT_NE(b, nullptr) << pk::kPlaylistToolHints[i];
        EXPECT_EQ(b->objectName(), QStringLiteral("ToolButton%1").arg(i + 1));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(pk::kPlaylistToolHints[i]));
    }
    EXPECT_EQ(window.windowTitle(), "Playliste");
    std::vector<QString> fileItems;
    for (QAction* a : window.fileMenu().actions()) {
        if (!a->isSeparator())
            fileItems.push_back(a->text());
    }
    EXPECT_EQ(fileItems, (std::vector<QString>{"Playliste laden", "Playliste laden (hinzufügen)",
                                               "Playliste speichern", "Playliste löschen",
                                               "Playliste importieren", "Playliste exportieren",
                                               "Playliste drucken"}));
    EXPECT_EQ(window.fileMenu().title(), "Playlistendateimenü");
}

TEST_F(UserplaylisteWindowTest, ModeButtonsSetTheSetting) {
    byName<QRadioButton>(window, QStringLiteral("Warteliste"))->click();
    EXPECT_EQ(pk::konfig().userplaylistemode, 1);
    byName<QRadioButton>(window, QStringLiteral("Playliste"))->click();
    EXPECT_EQ(pk::konfig().userplaylistemode, 0);
}

TEST_F(UserplaylisteWindowTest, DeleteKeyAndToolButtonRemoveTheCurrentRow) {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
        list.addfile(dir.file(name), name, "", 99, false);
    window.show();  // the tool buttons keep the cursor in the visible rows
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.view().setCurrentIndex(window.model().index(1, 0));
    EXPECT_EQ(list.cursor(), 1);
    sendKey(&window.view(), Qt::Key_Delete);
    EXPECT_EQ(paths(),
              (std::vector<std::string>{dir.file("a.mp3"), dir.file("c.mp3"), dir.file("d.mp3")}));
    EXPECT_EQ(window.model().rowCount(), 3);
    window.view().setCurrentIndex(window.model().index(2, 0));
    byName<QToolButton>(window, QString::fromUtf8(pk::kPlaylistToolHints[3]))->click();
    EXPECT_EQ(paths(), (std::vector<std::string>{dir.file("a.mp3"), dir.file("c.mp3")}));

    // "Alle Dateien aus Liste entfernen" asks first; No keeps the list.
    dlg.answers = {pk::DialogButton::No, pk::DialogButton::Yes};
    auto* removeAll = byName<QToolButton>(window, QString::fromUtf8(pk::kPlaylistToolHints[4]));
    removeAll->click();
    EXPECT_EQ(window.model().rowCount(), 2);
    removeAll->click();
    EXPECT_EQ(dlg.texts(),
              (std::vector<std::string>(2, std::string(pk::plmsg::kRemoveAllQuestion))));
    EXPECT_EQ(window.model().rowCount(), 1);
    EXPECT_TRUE(list.isempty());
}

TEST_F(UserplaylisteWindowTest, MovingRowsReordersTheListAndTheHighlightFollows) {
    for (const char* name : {"a", "b", "c"})
        list.addfile(dir.file(name), name, "", 99, false);
    list.sethighlight(0);
    ASSERT_TRUE(window.model().moveRow(QModelIndex(), 0, QModelIndex(), 3));
    EXPECT_EQ(paths(), (std::vector<std::string>{dir.file("b"), dir.file("c"), dir.file("a")}));
    EXPECT_EQ(list.highlight(), 2);
    EXPECT_EQ(shown(2, 0), "  a");
    ASSERT_TRUE(window.model().moveRow(QModelIndex(), 2, QModelIndex(), 1));
    EXPECT_EQ(paths(), (std::vector<std::string>{dir.file("b"), dir.file("a"), dir.file("c")}));
    EXPECT_EQ(list.highlight(), 1);
    EXPECT_FALSE(window.model().moveRow(QModelIndex(), 1, QModelIndex(), 1));
}

// A press on a row and a move with the button down carry the entry along.
TEST_F(UserplaylisteWindowTest, DraggingWithTheMouseOrCtrlArrowsCarriesTheEntry) {
    for (const char* name : {"a", "b", "c"})
        list.addfile(dir.file(name), name, "", 99, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* port = window.view().viewport();
    const QPoint first = window.view().visualRect(window.model().index(0, 0)).center();
    const QPoint last = window.view().visualRect(window.model().index(2, 0)).center();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, first);
    QMouseEvent move(QEvent::MouseMove, QPointF(last), port->mapToGlobal(QPointF(last)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, last);
    EXPECT_EQ(paths(), (std::vector<std::string>{dir.file("c"), dir.file("b"), dir.file("a")}));
    EXPECT_EQ(list.cursor(), 2);
    // From the keyboard: Ctrl+Up and Ctrl+Down carry the current entry; the ends stop it.
    window.view().setFocus();
    QTest::keyClick(&window.view(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(paths(), (std::vector<std::string>{dir.file("c"), dir.file("a"), dir.file("b")}));
    EXPECT_EQ(list.cursor(), 1);
    QTest::keyClick(&window.view(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&window.view(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(paths(), (std::vector<std::string>{dir.file("a"), dir.file("c"), dir.file("b")}));
    EXPECT_EQ(list.cursor(), 0);
    QTest::keyClick(&window.view(), Qt::Key_Down);  // without Ctrl only the cursor moves
    EXPECT_EQ(paths(), (std::vector<std::string>{dir.file("a"), dir.file("c"), dir.file("b")}));
    EXPECT_EQ(list.cursor(), 1);
    window.hide();
}

// Save through the file menu, empty the list, load it again: the same rows come back.
TEST_F(UserplaylisteWindowTest, FileMenuSavesAndLoadsARealPlaylist) {
    list.addfile("/musik/a.mp3", "Artist - Titel", "Info", 99, false);
    list.addfile("/musik/b|c.mp3", "Ohne | Info", "", 99, false);
    const std::string file = dir.file("liste");
    dlg.files = {file};
    item(window.fileMenu(), "Playliste speichern")->trigger();
    ASSERT_EQ(dlg.fileRequests.size(), 1u);
    EXPECT_EQ(dlg.fileRequests[0].filter, "Playliste (*.m3u)|*.m3u");
    EXPECT_EQ(dlg.fileRequests[0].start, list.playlistfolder());
    EXPECT_TRUE(dlg.fileRequests[0].save);
    EXPECT_EQ(readBytes(file + ".m3u"),
              "#EXTM3U\r\n#EXTINF:0,Artist - Titel | Info\r\n/musik/a.mp3\r\n"
              "#EXTINF:0,Ohne   Info |\r\n/musik/b|c.mp3\r\n");

    item(window.contextMenu(), "Playliste leeren")->trigger();
    EXPECT_EQ(window.model().rowCount(), 1);
    dlg.files = {file + ".m3u"};
    item(window.fileMenu(), "Playliste laden")->trigger();
    EXPECT_EQ(window.model().rowCount(), 2);
    EXPECT_EQ(shown(0, 0), "  Artist - Titel");
    EXPECT_EQ(shown(0, 1), "Info");
    EXPECT_EQ(shown(1, 0), "  Ohne   Info");
    EXPECT_EQ(paths(), (std::vector<std::string>{"/musik/a.mp3", "/musik/b|c.mp3"}));

    // Saving again proposes the file just loaded and asks before overwriting it.
    dlg.files = {file + ".m3u"};
    dlg.answers = {pk::DialogButton::No};
    item(window.fileMenu(), "Playliste speichern")->trigger();
    EXPECT_EQ(dlg.fileRequests.back().start, file + ".m3u");
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{std::string(pk::plmsg::kOverwrite)}));

    dlg.files = {dir.file("fehlt.m3u")};
    item(window.fileMenu(), "Playliste laden (hinzufügen)")->trigger();
    EXPECT_EQ(dlg.texts().back(), "Playliste wurde nicht geladen!");
    EXPECT_EQ(window.model().rowCount(), 2);
}

TEST_F(UserplaylisteWindowTest, DroppedFilesAndPlaylistsAreAppended) {
    const std::string playlist = dir.file("dazu.m3u");
    writeBytes(playlist, "#EXTM3U\r\n#EXTINF:0,Aus Liste | X\r\n/musik/x.mp3\r\n");
    const std::string a = media("a.mp3");
    bool enabled = true;
    window.setHooks({{}, [&] { return enabled; }, {}});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto drop = [&](const std::vector<std::string>& files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& f : files)
            urls.push_back(QUrl::fromLocalFile(QString::fromStdString(f)));
        data.setUrls(urls);
        // As a file manager's drag arrives: enter, then drop.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.view().viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.view().viewport(), &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(drop({a, playlist}));
    EXPECT_EQ(paths(), (std::vector<std::string>{a, "/musik/x.mp3"}));
    EXPECT_EQ(shown(0, 0), QString::fromStdString("  Titel " + a));
    EXPECT_EQ(shown(1, 0), "  Aus Liste");
    enabled = false;  // the main window is busy
    drop({a});
    EXPECT_EQ(window.model().rowCount(), 2);
    window.hide();
    EXPECT_FALSE(drop({a}));  // a hidden window takes no drops
}

TEST_F(UserplaylisteWindowTest, SearchFromTheMenuMovesTheCursor) {
    for (const char* name : {"Alpha", "Beta", "Gamma Beta"})
        list.addfile(dir.file(name), name, "", 99, false);
    dlg.inputs = {std::string("beta"), std::string("beta"), std::string("beta")};
    QAction* search =
        item(window.contextMenu(), "Playliste nach einem Schlagwort durchsuchen (=F3-Taste)");
    ASSERT_NE(search, nullptr);
    search->trigger();
    EXPECT_EQ(window.view().currentIndex().row(), 1);
    search->trigger();
    EXPECT_EQ(window.view().currentIndex().row(), 2);
    search->trigger();
    EXPECT_EQ(window.view().currentIndex().row(), 0);
    EXPECT_EQ(dlg.queries[0].caption, "Suche in Playliste");
    EXPECT_EQ(dlg.queries[0].prompt, "Bitte Suchbegriff eingeben:");
    EXPECT_EQ(dlg.queries[1].initial, "BETA");
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{"Keine (weiteren) Treffer!"}));
}

// Enter and double click play the current row; the play button starts continuous play first.
TEST_F(UserplaylisteWindowTest, PlayKeysAndButtonsHandTheRowToThePlayer) {
    const std::string a = media("a.mp3");
    const std::string b = media("b.mp3");
    list.addfile(a, "A", "", 99, false);
    list.addfile(b, "B", "", 99, false);
    int continuous = 0;
    window.setHooks({[&] { ++continuous; }, {}, {}});
    window.view().setCurrentIndex(window.model().index(1, 0));
    sendKey(&window.view(), Qt::Key_Return, "\r");
    EXPECT_EQ(list.highlight(), 1);
    byName<QPushButton>(window, QStringLiteral("Vorh."))->click();
    EXPECT_EQ(list.highlight(), 0);
    byName<QPushButton>(window, QStringLiteral("Absp."))->click();
    EXPECT_EQ(continuous, 1);
    sendKey(&window.view(), Qt::Key_Minus, "-");
    EXPECT_EQ(host.fplayer.log,
              (std::vector<std::string>{"play B " + b, "play A " + a, "play B " + b, "stopclearpre",
                                        "pre " + b + " Playliste"}));
}

// The window's own keys while it is the active window: F3 searches, Ctrl+C asks what goes to
// the clipboard.
TEST_F(UserplaylisteWindowTest, WindowKeysSearchAndCopy) {
    const std::string a = media("a.mp3");
    const std::string b = media("b.mp3");
    list.addfile(a, "Alpha", "", 99, false);
    list.addfile(b, "Beta", "", 99, false);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.view().setFocus();
    dlg.inputs = {std::string("bet")};
    QTest::keyClick(&window.view(), Qt::Key_F3);
    ASSERT_EQ(dlg.queries.size(), 1u);
    EXPECT_EQ(list.cursor(), 1);
    dlg.answers = {pk::DialogButton::Yes};
    QTest::keyClick(&window.view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{std::string(pk::plmsg::kClipboardQuestion)}));
    EXPECT_EQ(host.clipboard, (std::vector<std::string>{a, b}));
    window.hide();
}

}  // namespace
