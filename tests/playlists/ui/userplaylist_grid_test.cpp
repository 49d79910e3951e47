// The playlist grid's information column with AlsEigeneSpalte 2: the model keeps two shown
// columns and hands out the sub-values with their places; the window draws each sub-value in its
// own sub-column, as the result grid does, and a screen reader finds the cells on screen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "playlists/ui/userplaylist_model.h"
#include "playlists/ui/userplaylist_view.h"
#include "playlists/ui/userplayliste_qt.h"
#include "playlists/userplaylist_unit.h"
#include "settings/konfig.h"
#include "tests/playlists/playlist_fakes.h"
#include "tests/support/temp_folder.h"

namespace {

// Information texts as the information builder leaves them: sub-values joined by "¿".
const std::string kInfo =
    "MP3\xC2\xBF"
    "03:25\xC2\xBFRock";
const std::string kNarrowWide = "I\xC2\xBFW";

class UserplaylistGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = pk::konfig();
        subcolumns(2);
        // The program gives both grids the sub-column widths of zinfbreiten.
        const int widths[] = {60, 40, 45};
        for (int k = 0; k < 3; ++k)
            list.grid().setsubcolumnwidth(pk::kUpColInfo, k, widths[k]);
        list.addfile(dir.file("a.mp3"), "Artist - Titel", kInfo, 99, false);
        list.addfile(dir.file("b.mp3"), "Zweiter", kNarrowWide, 99, false);
        list.addfile(dir.file("c.mp3"), "Ohne Info", "", 99, false);
    }
    void TearDown() override {
        pk::konfigUpdate([this](pk::RKonfig& k) { k = saved_; });
    }

    void subcolumns(int alsEigeneSpalte) {
        pk::konfigUpdate([&](pk::RKonfig& k) {
            k.AlsEigeneSpalte = alsEigeneSpalte;
            k.Spaltenposition = 200;
        });
        window.model().applySettings(pk::konfig());
    }
    QModelIndex info(int row) { return window.model().index(row, pk::kUpColInfo); }

    // The x positions (from the cell's left edge) at which the cell carries ink: any pixel that
    // differs from the background at the cell's right end.
    std::vector<bool> ink(int row) {
        const QImage image = window.view().viewport()->grab().toImage();
        const QRect cell = window.view().visualRect(info(row));
        const QRgb background = image.pixel(cell.right() - 1, cell.center().y());
        std::vector<bool> columns(static_cast<size_t>(cell.width()));
        for (int x = 0; x < cell.width(); ++x) {
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                columns[static_cast<size_t>(x)] = columns[static_cast<size_t>(x)] ||
                                                  image.pixel(cell.left() + x, y) != background;
        }
        return columns;
    }
    static bool inked(const std::vector<bool>& columns, int from, int to) {
        return std::find(columns.begin() + from, columns.begin() + to, true) !=
               columns.begin() + to;
    }

    pk::testing::TempFolder dir;
    pk::ScriptedDialogs dlg;
    pk::ScopedDialogs scope{dlg};
    pk::testing::FakeHost host;
    pk::TUserPlaylist list{dir.path(), &host};
    pk::TuserplaylisteQt window{list};

  private:
    pk::RKonfig saved_;
};

TEST_F(UserplaylistGridTest, ModelHandsOutTheSubValuesWithTheirPlaces) {
    pk::TUserPlaylistModel& model = window.model();
    ASSERT_TRUE(model.subcolumnmode());
    EXPECT_EQ(model.columnCount(), 2);  // the path stays hidden
    EXPECT_EQ(model.data(model.index(0, pk::kUpColDisplay)).toString(), "  Artist - Titel");
    // A screen reader reads the information as one text.
    EXPECT_EQ(model.data(info(0)).toString(), "MP3, 03:25, Rock");

    struct Case {
        int row;
        std::vector<std::string> texts;
        std::vector<std::pair<int, int>> places;  // left, width
    };
    const std::vector<Case> cases = {
        {0, {"MP3", "03:25", "Rock"}, {{2, 60}, {67, 40}, {112, 45}}},
        {1, {"I", "W"}, {{2, 60}, {67, 40}}},
        {2, {""}, {{2, 60}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        std::vector<std::pair<int, int>> places;
        for (const pk::RSubCell& cell : model.subcells(info(c.row))) {
            texts.push_back(cell.text);
            places.emplace_back(cell.left, cell.width);
        }
        EXPECT_EQ(texts, c.texts) << c.row;
        EXPECT_EQ(places, c.places) << c.row;
    }

    subcolumns(1);
    EXPECT_FALSE(model.subcolumnmode());
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(info(0)).toString(), "MP3, 03:25, Rock");
}

TEST_F(UserplaylistGridTest, WindowDrawsEachSubValueInItsOwnSubColumn) {
    window.resize(700, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The cells are on screen where a screen reader looks for them.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&window.view());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->tableInterface(), nullptr);
    EXPECT_EQ(grid->tableInterface()->columnCount(), 2);
    for (int row = 0; row < 2; ++row) {
        QAccessibleInterface* cell = grid->tableInterface()->cellAt(row, pk::kUpColInfo);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->state().invisible) << row;
        EXPECT_EQ(cell->rect().width(), 200) << row;  // the information column's width
        EXPECT_TRUE(grid->rect().contains(cell->rect())) << row;
    }
    EXPECT_EQ(grid->tableInterface()->cellAt(0, pk::kUpColInfo)->text(QAccessible::Name),
              "MP3, 03:25, Rock");

    // "I" stands in the first sub-column (60 pixels), "W" at the second one's start (67).
    std::vector<bool> columns = ink(1);
    EXPECT_TRUE(inked(columns, 0, 14));
    EXPECT_FALSE(inked(columns, 14, 66));
    EXPECT_TRUE(inked(columns, 67, 100));

    // Joined by ", " the "W" follows the "I" closely.
    subcolumns(1);
    columns = ink(1);
    EXPECT_TRUE(inked(columns, 14, 66));
    EXPECT_FALSE(inked(columns, 67, 200));
    window.hide();
}

}  // namespace
