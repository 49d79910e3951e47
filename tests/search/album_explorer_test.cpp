// The album explorer's list and commands over a small index: search, hit label, history,
// choosing an album, the cover and folder of its first file, and "Stöbern" with an empty list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "search/albums/album_explorer.h"
#include "search_test_util.h"
#include "settings/konfig.h"

namespace {

using namespace searchtest;

// Records every command the explorer sends: the search terms, folders and pictures in call order,
// a count of appends, and the last browse range, which stays -1,-1 until one is asked for.
struct RecordingHost : pk::TAlbumExplorerHost {
    void searchForAlbum(const std::string& quotedName) override { searched.push_back(quotedName); }
    void appendShownToPlaylist() override { ++appended; }
    void openFolderOf(const std::string& file) override { folders.push_back(file); }
    void showPicture(const std::string& path) override { pictures.push_back(path); }
    void browseAlbums(int32_t first, int32_t last) override { browsed = {first, last}; }

    std::vector<std::string> searched, folders, pictures;
    int appended = 0;
    std::pair<int32_t, int32_t> browsed{-1, -1};
};

class AlbumExplorer : public SearchTest {
  protected:
    // Clears the saved album history and cover options, then indexes four files. Two are tagged
    // "Help!" in Help/CD1 beside a cover.jpg, one has no album tag, and one is tagged "help!" in a
    // folder without a cover.
    void SetUp() override {
        SearchTest::SetUp();
        pk::konfig().suchbegriff_alb.clear();
        pk::konfig().coveroptdatei.clear();
        std::filesystem::create_directories(dir.path() + "index");
        std::filesystem::create_directories(dir.path() + "Help/CD1");
        std::ofstream(dir.path() + "Help/CD1/cover.jpg") << "jpg";
        ASSERT_TRUE(buildIndex(
            index, dir.path() + "index/", "Musik",
            {{"The Beatles - Help", dir.path() + "Help/CD1/help.mp3", {{pk::msf_album, "Help!"}}},
             {"The Beatles - Yesterday",
              dir.path() + "Help/CD1/yes.mp3",
              {{pk::msf_album, "Help!"}}},
             {"Nena - Leuchtturm", "/m/Nena Best/leuchtturm.mp3", {}},
             {"Other - Song", "/m/x/song.mp3", {{pk::msf_album, "help!"}}}}));
    }

    // begin stores the term in the history and refuses an empty one. collect searches the index
    // with the mode, and show fills the grid with the albums found.
    void search(const std::string& term, char32_t mode) {
        ASSERT_TRUE(albums.begin(term));
        auto found = pk::TAlbumExplorer::collect(index, {}, term, mode);
        ASSERT_TRUE(found);
        albums.show(*found);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int32_t r = 0; r < albums.grid().rowcount(); ++r)
            if (!albums.grid().getcell(0, r).empty())  // an empty list keeps one blank row
                out.push_back(albums.grid().getcell(0, r) + "|" + albums.grid().getcell(1, r));
        return out;
    }

    // The index holds one row per file. In albums.grid(), column 0 holds the album name and column
    // 1 its file count.
    pk::TDbDynGrid index{"Backupgrid"};
    pk::TAlbumExplorer albums;
    RecordingHost host;
};

TEST_F(AlbumExplorer, ListsEachAlbumOnceWithItsFilesAndTheHitLabel) {
    EXPECT_EQ(albums.hitLabel(), "=> 0 Alben");
    search("*", U't');
    EXPECT_EQ(names(), (std::vector<std::string>{"Help!|2", "help!|1"}));  // case kept apart
    // After a search the label carries a trailing space that the empty label lacks.
    EXPECT_EQ(albums.hitLabel(), "=> 2 Alben ");
    search("nena", U'a');  // no album tag: the folder name stands in
    EXPECT_EQ(names(), (std::vector<std::string>{"Nena Best|1"}));
    search("cd", U'v');  // a disc folder gives the folder above it
    EXPECT_EQ(names(), std::vector<std::string>{});
    search("help", U'l');
    EXPECT_EQ(names(), (std::vector<std::string>{"Help!|2", "help!|1"}));  // the tag comes first
    // Each term is kept once, newest first.
    EXPECT_EQ(pk::konfig().suchbegriff_alb, (std::vector<std::string>{"help", "cd", "nena", "*"}));
    EXPECT_FALSE(albums.begin(""));
    EXPECT_EQ(albums.hitLabel(), "=> 0 Alben");
}

TEST_F(AlbumExplorer, NoLoadableIndexGivesNoList) {
    pk::TDbDynGrid closed{"closed"};
    EXPECT_FALSE(pk::TAlbumExplorer::collect(closed, {}, "*", U't'));
    EXPECT_FALSE(pk::TAlbumExplorer::collect(
        closed, [] { return false; }, "*", U't'));
}

TEST_F(AlbumExplorer, CommandsReachTheAlbumOfTheRow) {
    search("*", U't');
    EXPECT_TRUE(albums.choose(0, host));
    // Row 5 lies past the two albums, so choose refuses it. choose and appendToPlaylist both pass
    // the album name in quotes to the host.
    EXPECT_FALSE(albums.choose(5, host));
    albums.appendToPlaylist(1, host);
    EXPECT_EQ(host.searched, (std::vector<std::string>{"\"Help!\"", "\"help!\""}));
    EXPECT_EQ(host.appended, 1);

    // Both go from the album row to its first file's index row and use that file's folder.
    albums.openFolder(0, index, host);
    albums.showCover(0, index, host);
    // The first file after the sort: either of the album's two (the sort is not stable).
    ASSERT_EQ(host.folders.size(), 1u);
    EXPECT_EQ(std::filesystem::path(host.folders[0]).parent_path(), dir.path() + "Help/CD1");
    EXPECT_EQ(host.pictures, std::vector<std::string>{dir.path() + "Help/CD1/cover.jpg"});
    // The "help!" album's only file lies in /m/x, which has no cover, so a message is shown
    // instead of a picture.
    albums.showCover(1, index, host);
    EXPECT_EQ(texts(), std::vector<std::string>{"Im Ordner /m/x liegt kein Cover!"});

    albums.grid().setcell(pk::kAlbenColFirstRow, 0, "7x");  // not an index row: nothing happens
    albums.showCover(0, index, host);
    albums.openFolder(0, index, host);
    EXPECT_EQ(host.folders.size(), 1u);
    EXPECT_EQ(texts().size(), 1u);
}

TEST_F(AlbumExplorer, BrowsingAnEmptyListAsksToLoadEveryAlbum) {
    // The first browse gets No and returns false. The second gets Yes and returns true, which
    // leaves browseLoaded to report the empty result. After a search, browse passes rows 0 to 1 to
    // the host and returns false.
    dialogs.answers = {pk::DialogButton::No, pk::DialogButton::Yes};
    EXPECT_FALSE(albums.browse(host));
    EXPECT_TRUE(albums.browse(host));
    albums.browseLoaded(host);  // "Alle" found nothing
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Sie haben noch keine Alben zum Durchblättern in der Liste, wollen "
                           "Sie alle laden?",
                           "Sie haben noch keine Alben zum Durchblättern in der Liste, wollen "
                           "Sie alle laden?",
                           "Keine Alben in der Liste, bitte führen Sie die Suche manuell aus!"}));
    EXPECT_EQ(host.browsed, (std::pair<int32_t, int32_t>{-1, -1}));
    search("*", U't');
    EXPECT_FALSE(albums.browse(host));
    EXPECT_EQ(host.browsed, (std::pair<int32_t, int32_t>{0, 1}));
}

TEST(AlbumExplorerPlace, StandsAtTheMainWindowsRightEdgeScaledByTheScreen) {
    // Left is the main window's left plus its width, 100 + 800 = 900, while top and height are
    // kept. Width 230 at 96 dpi scales with dpi / 96, so 144 dpi gives 345.
    const pk::RExplorerPlace at96 = pk::explorerplace(100, 50, 800, 600, 96.0);
    EXPECT_EQ(at96.left, 900);
    EXPECT_EQ(at96.top, 50);
    EXPECT_EQ(at96.width, 230);
    EXPECT_EQ(at96.height, 600);
    EXPECT_EQ(pk::explorerplace(0, 0, 10, 10, 144.0).width, 345);
}

}  // namespace
