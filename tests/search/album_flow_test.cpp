// The cover browser's logic without a window: row sizes, the albums of the front tiles and their
// wrap-around, a step's animation frames, the middle album, the key table, the running title,
// the texts of a tile and where its picture comes from.
#include "search/albums/album_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "lists/dyngrid_unit.h"
#include "platform/scripted_dialogs.h"

namespace {

using pk::albflow_next;
using pk::albflow_presetnop;
using pk::albflow_previous;
using pk::TFlowKey;

struct RowCase {
    int h, w;
    pk::RFlowRow back, front;
};

TEST(AlbumFlowRows, SizesOfBothRows) {
    const RowCase cases[] = {
        // side, spacing, count, top, first left
        {600, 800, {180, 18, 7, 60, -198}, {360, 36, 5, 120, -572}},
        {1040, 1920, {312, 31, 8, 104, -343}, {624, 62, 5, 208, -724}},
        // halves go to the even neighbour: 22.5 -> 22, 4.5 -> 4, 27.5 -> 28
        {75, 100, {22, 2, 7, 8, -24}, {45, 4, 5, 15, -70}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + "x" + std::to_string(c.w));
        for (auto [got, want] : {std::pair{pk::backrow(c.h, c.w), c.back},
                                 std::pair{pk::frontrow(c.h, c.w), c.front}}) {
            EXPECT_EQ(got.side, want.side);
            EXPECT_EQ(got.spacing, want.spacing);
            EXPECT_EQ(got.count, want.count);
            EXPECT_EQ(got.top, want.top);
            EXPECT_EQ(got.firstLeft, want.firstLeft);
        }
    }
    // A window too small for a pixel still gives rows that end.
    EXPECT_GE(pk::frontrow(0, 0).side, 1);
}

// The albums of the front tiles from left to right.
std::vector<int32_t> ordered(const pk::TAlbumFlow& flow) {
    std::vector<size_t> tiles(flow.frontLefts().size());
    std::iota(tiles.begin(), tiles.end(), 0);
    std::sort(tiles.begin(), tiles.end(),
              [&](size_t a, size_t b) { return flow.frontLefts()[a] < flow.frontLefts()[b]; });
    std::vector<int32_t> albums;
    for (size_t t : tiles)
        albums.push_back(flow.albums()[t]);
    return albums;
}

void leaf(pk::TAlbumFlow& flow, int32_t move) {
    flow.step(move);
    for (int k = 1; k <= pk::kAlbflowFrames; ++k)
        flow.frame(k);
}

TEST(AlbumFlowTiles, ThreeAlbumsOnMoreTilesWrapBothWays) {
    pk::TAlbumFlow flow;
    flow.layout(600, 800, 0, 2);
    EXPECT_EQ(flow.albums(), (std::vector<int32_t>{2, 0, 1, 2, 0}));  // last, first, second, ...
    EXPECT_EQ(flow.frontLefts(), (std::vector<int>{-572, -176, 220, 616, 1012}));
    EXPECT_EQ(flow.middle(), 2);
    EXPECT_EQ(flow.middleAlbum(), 1);

    leaf(flow, albflow_next);  // the leftmost tile goes to the right end with the next album
    EXPECT_EQ(ordered(flow), (std::vector<int32_t>{0, 1, 2, 0, 1}));
    EXPECT_EQ(flow.middleAlbum(), 2);
    leaf(flow, albflow_next);  // after the last album comes the first
    EXPECT_EQ(flow.middleAlbum(), 0);
    for (int32_t want : {2, 1, 0, 2})  // and back again, before the first comes the last
    {
        leaf(flow, albflow_previous);
        EXPECT_EQ(flow.middleAlbum(), want);
    }
    EXPECT_EQ(ordered(flow), (std::vector<int32_t>{0, 1, 2, 0, 1}));
}

TEST(AlbumFlowTiles, OneAlbumFillsEveryTile) {
    pk::TAlbumFlow flow;
    flow.layout(600, 800, 0, 0);
    EXPECT_EQ(flow.albums(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    leaf(flow, albflow_previous);
    EXPECT_EQ(flow.albums(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

TEST(AlbumFlowStep, FiveFramesAndNoDriftOverManySteps) {
    pk::TAlbumFlow flow;
    flow.layout(600, 800, 0, 9);
    const std::vector<int> front = flow.frontLefts(), back = flow.backLefts();
    const pk::RFlowStep step = flow.step(albflow_next);
    EXPECT_EQ(step.front, 0);                     // the leftmost front tile ...
    EXPECT_EQ(flow.frontLefts()[0], 1012 + 396);  // ... right of the rightmost
    EXPECT_EQ(flow.albums()[0], 4);               // the album after the rightmost's 3
    EXPECT_EQ(step.back, 6);                      // the rightmost back tile to the left end
    EXPECT_EQ(flow.backLefts()[6], -198 - 198);
    const int frontStart = flow.frontLefts()[1], backStart = flow.backLefts()[1];
    // a fifth of -396 and of 198, rounded, in frames 1 to 4; frame 5 lands on the whole distance
    const int frontWant[] = {-79, -158, -237, -316, -396};
    const int backWant[] = {40, 80, 120, 160, 198};
    for (int k = 1; k <= pk::kAlbflowFrames; ++k) {
        flow.frame(k);
        EXPECT_EQ(flow.frontLefts()[1] - frontStart, frontWant[k - 1]) << k;
        EXPECT_EQ(flow.backLefts()[1] - backStart, backWant[k - 1]) << k;
    }
    for (int i = 0; i < 99; ++i)
        leaf(flow, i % 3 ? albflow_next : albflow_previous);
    auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(flow.frontLefts()), front);
    EXPECT_EQ(sorted(flow.backLefts()), back);
    EXPECT_EQ(flow.step(albflow_presetnop).front, -1);  // nothing to do without a move
}

TEST(AlbumFlowStep, TheRequestIsTakenOnce) {
    pk::TAlbumFlow flow;
    flow.layout(600, 800, 0, 2);
    flow.request(albflow_previous);
    EXPECT_EQ(flow.takeRequest(), albflow_previous);
    EXPECT_EQ(flow.takeRequest(), albflow_presetnop);
}

// Ten key ticks (10 ms) to one move tick (100 ms), as the timers run.
int movesOver(pk::TFlowKeys& keys, pk::TAlbumFlow& flow, int moveTicks, int32_t& lastMove) {
    int moves = 0;
    for (int t = 0; t < moveTicks; ++t) {
        for (int k = 0; k < 10; ++k) {
            if (int32_t move = keys.tick().move)
                flow.request(move);
        }
        if (int32_t move = flow.takeRequest()) {
            lastMove = move;
            ++moves;
        }
    }
    return moves;
}

TEST(AlbumFlowKeys, AHeldArrowLeafsOneAlbumPerMoveTick) {
    pk::TFlowKeys keys;
    pk::TAlbumFlow flow;
    flow.layout(600, 800, 0, 2);
    int32_t last = 0;
    keys.press(TFlowKey::right);
    EXPECT_EQ(movesOver(keys, flow, 3, last), 3);
    EXPECT_EQ(last, albflow_next);
    keys.release(TFlowKey::right);
    EXPECT_EQ(movesOver(keys, flow, 2, last), 0);
    keys.press(TFlowKey::left);
    EXPECT_EQ(movesOver(keys, flow, 2, last), 2);
    EXPECT_EQ(last, albflow_previous);
    keys.reset();  // the window lost the keyboard: nothing stays held
    EXPECT_EQ(movesOver(keys, flow, 1, last), 0);
    keys.press(TFlowKey::up);
    keys.press(TFlowKey::down);
    EXPECT_EQ(movesOver(keys, flow, 1, last), 0);
}

TEST(AlbumFlowKeys, EnterAndEscapeActOncePerPress) {
    pk::TFlowKeys keys;
    int opens = 0, closes = 0;
    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const pk::RFlowKeyTick tick = keys.tick();
            opens += tick.open;
            closes += tick.close;
        }
    };
    keys.press(TFlowKey::enter);  // held over many ticks
    ticks(50);
    EXPECT_EQ(opens, 1);
    keys.release(TFlowKey::enter);
    ticks(3);
    keys.press(TFlowKey::enter);  // pressed and released between two ticks
    keys.release(TFlowKey::enter);
    ticks(3);
    EXPECT_EQ(opens, 2);
    keys.press(TFlowKey::escape);
    keys.release(TFlowKey::escape);
    ticks(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(opens, 2);
}

TEST(AlbumFlowTexts, RunningTitleFollowsTheCrossfader) {
    const pk::RFlowPlayer one{"Eins - Lied", 61'230}, two{"Zwei - Song", 5'000};
    const std::pair<int32_t, std::string> cases[] = {
        {-100, "Zwei - Song - 00:00:05:00 (Player2)"},
        {0, "Zwei - Song - 00:00:05:00 (Player2)"},
        {1, "Eins - Lied - 00:01:01:23 (Player1)"},
        {100, "Eins - Lied - 00:01:01:23 (Player1)"},
    };
    for (const auto& [fader, want] : cases)
        EXPECT_EQ(pk::runningtitle(fader, one, two), want) << fader;
}

TEST(AlbumFlowTexts, TileTextsAndTheAlbumsFirstFile) {
    pk::TdynGrid albums("Albenexplorer_ERG");
    albums.setcolcount(3);
    albums.setrowcount(2);
    for (int c = 0; c < 3; ++c) {
        albums.setcell(c, 0, std::vector<std::string>{"Help!", "2", "17"}[size_t(c)]);
        albums.setcell(c, 1, std::vector<std::string>{"Ärger", "1", "x1"}[size_t(c)]);
    }
    const pk::RFlowAlbum help = pk::flowalbum(albums, 0);
    EXPECT_EQ(pk::flowhint(help), "Help!\n\r2 Titel");
    EXPECT_EQ(pk::flowtitlecount(help), "2 Titel");
    EXPECT_EQ(help.indexRow, 17);
    EXPECT_FALSE(pk::flowalbum(albums, 1).indexRow);  // not a whole number
    EXPECT_EQ(pk::flowalbum(albums, 5).name, "");
}

TEST(AlbumFlowCovers, EmbeddedPictureAndCoverFileFormats) {
    const std::string data = std::string(PK_TEST_DATA) + "/id3v2/";
    const pk::TBytes picture = pk::embeddedcover(data + "mutagen_v23_utf16.mp3");
    ASSERT_GE(picture.size(), 8u);
    EXPECT_EQ(picture[1], 'P');  // the PNG the fixture carries
    EXPECT_TRUE(pk::embeddedcover(data + "no_tag.mp3").empty());
    EXPECT_TRUE(pk::embeddedcover(data + "missing.mp3").empty());
    const std::pair<const char*, const char*> formats[] = {
        {"/a/cover.BMP", "BMP"}, {"/a/x.jpg", "JPG"}, {"/a/x.Jpeg", "JPG"},
        {"/a/x.png", "PNG"},     {"/a/x.gif", ""},    {"/a/x", ""}};
    for (const auto& [file, want] : formats)
        EXPECT_EQ(pk::coverformat(file), want) << file;
}

TEST(AlbumFlowRange, AnEmptyRangeWarns) {
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    EXPECT_TRUE(pk::albflowrange(0, 0));
    EXPECT_TRUE(dialogs.texts().empty());
    EXPECT_FALSE(pk::albflowrange(3, 2));
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Albflow Aufruffehler"});
}

}  // namespace
