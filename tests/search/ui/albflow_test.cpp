// The cover browser as a user and a screen reader drive it, over a small real index with a cover
// file, an embedded picture and an album without either, and a host that records what the
// browser asks of the main window. The timers are stopped; each test runs their ticks itself.
#include "search/ui/albflow.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPointingDevice>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "lists/dyngrid_unit.h"
#include "search/ui/flowobj.h"
#include "settings/konfig.h"
#include "tests/search/search_test_util.h"
#include "tests/support/accessible.h"

namespace {

namespace fs = std::filesystem;
using pktest::findAccessible;

struct RecordingFlowHost : pk::TAlbumFlowHost {
    bool openAlbum(int32_t row, std::function<void()> shown) override {
        opened.push_back(row);
        then = std::move(shown);
        return true;
    }
    std::vector<std::string> resultTitles() override { return titles; }
    void playResult(int32_t row) override { played.push_back(row); }
    int32_t faderpos() override { return fader; }
    pk::RFlowPlayer player(int number) override {
        return number == 1 ? pk::RFlowPlayer{"Eins - Lied", 61'230}
                           : pk::RFlowPlayer{"Zwei - Song", 5'000};
    }
    void remoteButton(int number, bool lefthalf) override { remote.emplace_back(number, lefthalf); }
    void playButton() override { ++playButtons; }

    std::vector<int32_t> opened, played;
    std::function<void()> then;
    std::vector<std::string> titles{"Alpha - Eins", "Alpha - Zwei"};
    int32_t fader = 0;
    std::vector<std::pair<int, bool>> remote;
    int playButtons = 0;
};

class Albflow : public searchtest::SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        pk::konfig().coveroptdatei.clear();
        const std::string root = dir.path();
        for (const char* folder : {"index", "Alpha", "Beta", "Gamma"})
            fs::create_directories(root + folder);
        std::ofstream(root + "Alpha/a1.mp3") << "x";
        std::ofstream(root + "Beta/b1.mp3") << "x";
        QImage cover(24, 24, QImage::Format_RGB32);
        cover.fill(Qt::red);
        ASSERT_TRUE(cover.save(QString::fromStdString(root + "Alpha/cover.png")));
        fs::copy_file(std::string(PK_TEST_DATA) + "/id3v2/mutagen_v23_utf16.mp3",
                      root + "Gamma/g1.mp3");
        ASSERT_TRUE(searchtest::buildIndex(index, root + "index/", "Musik",
                                           {{"Alpha - Eins", root + "Alpha/a1.mp3", {}},
                                            {"Beta - Eins", root + "Beta/b1.mp3", {}},
                                            {"Gamma - Eins", root + "Gamma/g1.mp3", {}}}));
        albums.setcolcount(3);
        albums.setrowcount(3);
        const char* rows[3][3] = {{"Alpha", "2", "0"}, {"Beta", "1", "1"}, {"Gamma", "1", "2"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                albums.setcell(c, r, rows[r][c]);
        flow = std::make_unique<pk::Talbflow>(albums, index, host);
    }
    void TearDown() override {
        flow.reset();
        index.db_done();
    }

    // Shows the browser over every album, its timers left to the test.
    void show() {
        flow->showFlow(0, 2);
        for (QTimer* timer : flow->findChildren<QTimer*>())
            timer->stop();
        ASSERT_TRUE(QTest::qWaitForWindowActive(flow.get()));
    }
    // The hints of the front tiles from left to right.
    QStringList hints() const {
        QStringList out;
        std::vector<std::pair<int, QString>> tiles;
        for (int i = 0; pk::TFlowObj* tile = flow->frontTile(i); ++i)
            tiles.emplace_back(tile->x(), tile->accessibleName());
        std::sort(tiles.begin(), tiles.end());
        for (const auto& [x, hint] : tiles)
            out << hint;
        return out;
    }
    // The albums repeated over every front tile.
    QStringList cycle(const QStringList& albums) const {
        QStringList out;
        for (int i = 0; i < flow->flow().front().count; ++i)
            out << albums[i % albums.size()];
        return out;
    }
    QString middle() const { return flow->frontTile(flow->flow().middle())->accessibleName(); }
    // Ticks of the two timers as they run: ten key ticks to one move tick.
    void ticks(int moveTicks) {
        for (int t = 0; t < moveTicks; ++t) {
            for (int k = 0; k < 10; ++k)
                flow->keytimerTimer();
            flow->movetimerTimer();
        }
    }
    // One finger from `from` to `to` over the browser, in a few moves, as a touch screen sends it.
    void touchMove(QPoint from, QPoint to) {
        static QPointingDevice* screen = QTest::createTouchDevice();
        QTest::touchEvent(flow.get(), screen).press(0, from);
        for (int k = 1; k <= 4; ++k)
            QTest::touchEvent(flow.get(), screen).move(0, from + (to - from) * k / 4);
        QTest::touchEvent(flow.get(), screen).release(0, to);
    }
    QListWidget* titles() {
        QAccessibleInterface* list = findAccessible(flow.get(), QAccessible::List, "Titel");
        return list ? qobject_cast<QListWidget*>(list->object()) : nullptr;
    }

    pk::TDbDynGrid index{"Backupgrid"};
    pk::TdynGrid albums{"Albenexplorer_ERG"};
    RecordingFlowHost host;
    std::unique_ptr<pk::Talbflow> flow;
};

const QString kAlpha = QStringLiteral("Alpha\n\r2 Titel");
const QString kBeta = QStringLiteral("Beta\n\r1 Titel");
const QString kGamma = QStringLiteral("Gamma\n\r1 Titel");

TEST_F(Albflow, ShowsThreeAlbumsOnTheWorkAreaWithTheirCovers) {
    show();
    // Tiles wait beyond the window's edges to slide in; every other control can be reached.
    QStringList faults = pktest::unreachableControls(flow.get());
    faults.removeIf([](const QString& fault) {
        return fault.endsWith(QStringLiteral("TFlowObj: outside the window"));
    });
    EXPECT_EQ(faults, QStringList());
    EXPECT_EQ(flow->geometry(), flow->screen()->availableGeometry());
    EXPECT_TRUE(flow->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(flow->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(flow->windowTitle(), "Albenauswahl");
    // last, first, second, third, first ... on more tiles than albums
    ASSERT_GT(flow->flow().front().count, 3);
    EXPECT_EQ(hints(), cycle({kGamma, kAlpha, kBeta}));
    EXPECT_NE(flow->findChild<pk::TFlowObj*>("IV0"), nullptr);
    EXPECT_NE(flow->findChild<pk::TFlowObj*>("IH0"), nullptr);
    EXPECT_EQ(static_cast<int>(flow->findChildren<pk::TFlowObj*>().size()),
              flow->flow().front().count + flow->flow().back().count);
    EXPECT_EQ(flow->findChild<QLabel*>("p_titel")->text(), "- -");
    // The cover file and the embedded picture arrive from the worker; Beta keeps its placeholder.
    auto tileOf = [&](const QString& hint) {
        for (int i = 0; pk::TFlowObj* tile = flow->frontTile(i); ++i)
            if (tile->accessibleName() == hint)
                return tile;
        return static_cast<pk::TFlowObj*>(nullptr);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tileOf(kAlpha)->showsPlaceholder(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tileOf(kGamma)->showsPlaceholder(); }, 5000));
    QTest::qWait(50);
    EXPECT_TRUE(tileOf(kBeta)->showsPlaceholder());
    EXPECT_EQ(tileOf(kBeta)->toolTip(), kBeta);
}

TEST_F(Albflow, ARightKeyHeldOverTwoTicksLeafsTwoAlbumsAndWraps) {
    show();
    EXPECT_EQ(middle(), kBeta);
    QTest::keyPress(flow.get(), Qt::Key_Right);
    ticks(2);
    EXPECT_EQ(middle(), kAlpha);  // Beta, Gamma, then round to the first
    EXPECT_EQ(hints(), cycle({kBeta, kGamma, kAlpha}));
    QTest::keyRelease(flow.get(), Qt::Key_Right);
    ticks(2);
    EXPECT_EQ(middle(), kAlpha);
    QTest::keyClick(flow.get(), Qt::Key_Left);  // a short press still leafs once
    ticks(2);
    EXPECT_EQ(middle(), kGamma);
    // The leafing picture's halves, pressed as a screen reader does.
    ASSERT_TRUE(pktest::pressButton(flow.get(), "vorblättern"));
    ticks(1);
    EXPECT_EQ(middle(), kAlpha);
    ASSERT_TRUE(pktest::pressButton(flow.get(), "zurückblättern"));
    ticks(1);
    EXPECT_EQ(middle(), kGamma);
    // From the keyboard: Space presses a focused picture button, the arrows still leaf.
    auto* forward = qobject_cast<QWidget*>(
        findAccessible(flow.get(), QAccessible::Button, "vorblättern")->object());
    forward->setFocus();
    QTest::keyClick(forward, Qt::Key_Space);
    ticks(1);
    EXPECT_EQ(middle(), kAlpha);
    QTest::keyClick(forward, Qt::Key_Left);
    ticks(1);
    EXPECT_EQ(middle(), kGamma);
    EXPECT_TRUE(forward->hasFocus());
}

TEST_F(Albflow, EnterOpensTheMiddleAlbumOnceAndListsItsTitles) {
    show();
    QTest::keyPress(flow.get(), Qt::Key_Right);
    ticks(2);
    QTest::keyRelease(flow.get(), Qt::Key_Right);
    QTest::keyPress(flow.get(), Qt::Key_Return);
    ticks(3);  // held over many key ticks: one opening
    QTest::keyRelease(flow.get(), Qt::Key_Return);
    ASSERT_EQ(host.opened, std::vector<int32_t>{0});
    QListWidget* list = titles();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "(einen Moment bitte...)");
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(list->geometry(), flow->frontTile(flow->flow().middle())->geometry());
    EXPECT_FALSE(flow->frontTile(flow->flow().middle())->isVisible());

    host.then();  // the album's search has shown its hits
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Alpha - Zwei");
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(list->hasFocus());
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(host.played, std::vector<int32_t>{1});
    ticks(1);
    EXPECT_EQ(host.opened.size(), 1u);  // Enter in the list plays, it opens nothing

    // Leafing closes the album and shows its cover again.
    QTest::keyClick(flow.get(), Qt::Key_Right);
    ticks(1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->count(), 0);
    for (int i = 0; pk::TFlowObj* tile = flow->frontTile(i); ++i)
        EXPECT_TRUE(tile->isVisible()) << i;

    QTest::keyClick(flow.get(), Qt::Key_Escape);
    ticks(1);
    EXPECT_FALSE(flow->isVisible());
    EXPECT_EQ(flow->frontTile(0), nullptr);  // the tiles are freed
    EXPECT_TRUE(flow->findChildren<pk::TFlowObj*>().isEmpty());
}

TEST_F(Albflow, AClickOnATileOpensTheMiddleAlbumAndALateSearchFillsNothing) {
    show();
    ASSERT_TRUE(pktest::pressButton(flow.get(), kAlpha));  // any front tile opens the middle one
    EXPECT_EQ(host.opened, std::vector<int32_t>{1});
    QTest::keyClick(flow.get(), Qt::Key_Left);
    ticks(1);
    host.then();  // the search ends after the user leafed on
    EXPECT_FALSE(titles()->isVisible());
    EXPECT_EQ(titles()->count(), 0);
}

// Real touch events through the window's recognizers: a swipe left leafs on like Right, a swipe
// right back like Left, a swipe down opens the middle album.
TEST_F(Albflow, TouchSwipesLeafAndASwipeDownOpens) {
    show();
    const QPoint c = flow->rect().center();
    const QPoint wide(flow->flow().front().side * 55 / 100, 0);  // in the gap beside a cover
    EXPECT_EQ(middle(), kBeta);
    touchMove(c + wide, c - wide);
    ticks(1);
    EXPECT_EQ(middle(), kGamma);
    EXPECT_EQ(hints(), cycle({kAlpha, kBeta, kGamma}));
    touchMove(c - wide, c + wide);
    ticks(1);
    EXPECT_EQ(middle(), kBeta);
    EXPECT_TRUE(host.opened.empty());

    const QPoint down(0, flow->flow().front().side / 3);
    touchMove(c - down, c + down);
    EXPECT_EQ(host.opened, std::vector<int32_t>{1});
    EXPECT_TRUE(titles()->isVisible());
    touchMove(c + wide, c - wide);  // leafing closes the album
    ticks(1);
    EXPECT_FALSE(titles()->isVisible());
    EXPECT_EQ(middle(), kGamma);
}

// Fingers on the covers themselves: a tap opens the middle album, a short move is nothing (Qt's
// own tap took a 30-pixel move for a tap), and a swipe that starts on a cover leafs as one
// beside it does. A finger on a picture button presses it as a click does.
TEST_F(Albflow, TouchOnACoverTapsMovesAndSwipesAndOnAPictureButtonPresses) {
    show();
    const QPoint c = flow->rect().center();
    const QPoint onCover = c + QPoint(flow->flow().front().side / 4, 0);
    touchMove(onCover, onCover + QPoint(30, 0));
    touchMove(onCover, onCover + QPoint(0, 30));
    ticks(1);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(middle(), kBeta);

    const QPoint wide(flow->flow().front().side * 55 / 100, 0);
    touchMove(onCover, onCover - wide);
    ticks(1);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(middle(), kGamma);

    touchMove(onCover, onCover);
    EXPECT_EQ(host.opened, std::vector<int32_t>{2});

    const auto centreOf = [&](const char* objectName) {
        const auto* button = flow->findChild<QWidget*>(objectName);
        return button->mapTo(flow.get(), button->rect().center());
    };
    touchMove(centreOf("imgwiedergabe"), centreOf("imgwiedergabe"));
    EXPECT_EQ(host.playButtons, 1);
    touchMove(centreOf("imgblaettern_rechts"), centreOf("imgblaettern_rechts"));
    ticks(1);
    EXPECT_EQ(middle(), kAlpha);
    touchMove(centreOf("imgblaettern_links"), centreOf("imgblaettern_links"));
    ticks(1);
    EXPECT_EQ(middle(), kGamma);
    EXPECT_EQ(host.opened, std::vector<int32_t>{2});
}

TEST_F(Albflow, PlayerPicturesAndTheRunningTitleFollowTheCrossfader) {
    show();
    host.fader = 0;
    flow->titeltimerTimer();
    EXPECT_EQ(flow->findChild<QLabel*>("p_titel")->text(), "Zwei - Song - 00:00:05:00 (Player2)");
    ASSERT_TRUE(pktest::pressButton(flow.get(), "Playerkontrolle: Stopp"));
    host.fader = 40;
    flow->titeltimerTimer();
    EXPECT_EQ(flow->findChild<QLabel*>("p_titel")->text(), "Eins - Lied - 00:01:01:23 (Player1)");
    ASSERT_TRUE(pktest::pressButton(flow.get(), "Playerkontrolle: Start/Pause"));
    EXPECT_EQ(host.remote, (std::vector<std::pair<int, bool>>{{2, true}, {1, false}}));
    ASSERT_TRUE(pktest::pressButton(flow.get(), "fortlaufende Wiedergabe"));
    EXPECT_EQ(host.playButtons, 1);
}

TEST_F(Albflow, AnEmptyRangeWarnsAndShowsNothing) {
    flow->showFlow(2, 1);
    EXPECT_EQ(texts(), std::vector<std::string>{"Albflow Aufruffehler"});
    EXPECT_FALSE(flow->isVisible());
}

}  // namespace
