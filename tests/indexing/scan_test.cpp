// Tsubdirectory and the folder-list routines: lists, filters, exclusions, log and cancel.
#include <gtest/gtest.h>

#include "indexing/subdirectory_unit.h"
#include "indexing/verzliste_unit.h"
#include "indexing_test_util.h"
#include "media/filetype_unit.h"
#include "platform/scripted_dialogs.h"
#include "tests/support/other_user.h"

namespace pk {
namespace {

using indextest::TempDir;
using indextest::touch;

// Collects column 0 of every row.
std::vector<std::string> cells(const TdynGrid& g) {
    std::vector<std::string> out;
    for (int32_t r = 0; r < g.rowcount(); ++r) {
        out.push_back(g.getcell(0, r));
    }
    return out;
}

// The tree has two files at the top and one in the subfolder Unter.
class Scan : public ::testing::Test {
  protected:
    void SetUp() override {
        initfiletypes("", "", "");
        touch(tmp.path("a.mp3"));
        touch(tmp.path("b.ogg"));
        touch(tmp.path("Unter/c.flac"));
    }
    TempDir tmp;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
};

TEST_F(Scan, SubfoldersOnAndOff) {
    Tsubdirectory s;
    s.Leseverzeichnis(tmp.dir(), "", true, false, false);
    // The folder grid holds the start folder itself plus Unter, hence two rows. A finished walk
    // with nothing to report closes its window without any dialog.
    EXPECT_EQ(s.sd_dateien.rowcount(), 3);
    EXPECT_EQ(s.sd_verzeichnisse.rowcount(), 2);
    EXPECT_EQ(s.sd_verzeichnisse.getcell(0, 1), tmp.path("Unter") + "/");
    EXPECT_FALSE(s.visible());
    EXPECT_EQ(s.caption(), "Lese Verzeichnisse (abgeschlossen)");
    s.Leseverzeichnis(tmp.dir(), "", false, false, false);
    EXPECT_EQ(s.sd_dateien.rowcount(), 2);
    EXPECT_EQ(s.sd_verzeichnisse.rowcount(), 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

// "recycler" is skipped by name either way. Only with the last argument set is the skip logged,
// and then the window stays open with a close button and one information message.
TEST_F(Scan, ExcludedFolderWithDebugLogKeepsWindowOpen) {
    touch(tmp.path("recycler/x.mp3"));
    Tsubdirectory s;
    s.Leseverzeichnis(tmp.dir(), "", true, false, false);
    EXPECT_EQ(s.sd_dateien.rowcount(), 3);
    EXPECT_TRUE(s.log().empty());
    s.Leseverzeichnis(tmp.dir(), "", true, false, true);
    ASSERT_EQ(s.log().size(), 1u);
    EXPECT_EQ(s.log()[0], "Hinweis: \"recycler\" in \"" + tmp.dir() +
                              "\" wird nicht erfasst (ausgeschlossen wegen Namen)");
    EXPECT_TRUE(s.visible());
    EXPECT_EQ(s.buttoncaption(), "schließen");
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0],
              "Verzeichnisse und Dateien wurden erfasst.\n\rAufgrund von "
              "Berechtigungsbeschränkungen nicht eingelesene Verzeichnisse werden angezeigt!");
}

TEST_F(Scan, ExtensionFilter) {
    touch(tmp.path("song.Mp3"));
    touch(tmp.path("ohne_endung"));
    Tsubdirectory s;
    // The filter matches "Mp3" regardless of case and drops a file without an extension; an empty
    // filter keeps every file.
    s.Leseverzeichnis(tmp.dir(), scanExtFilter(true, false, false), false, false, false);
    auto files = cells(s.sd_dateien);
    EXPECT_NE(std::find(files.begin(), files.end(), tmp.path("song.Mp3")), files.end());
    EXPECT_EQ(std::find(files.begin(), files.end(), tmp.path("ohne_endung")), files.end());
    s.Leseverzeichnis(tmp.dir(), "", false, false, false);
    files = cells(s.sd_dateien);
    EXPECT_NE(std::find(files.begin(), files.end(), tmp.path("ohne_endung")), files.end());
}

TEST_F(Scan, MissingStartFolderAndUnlistableFolder) {
    Tsubdirectory s;
    s.Leseverzeichnis(tmp.path("fehlt"), "", true, false, false);
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Übergebenes Startverzeichnis muss existieren!"}));
    // Root lists every folder: the walk runs as another user.
    std::filesystem::permissions(tmp.path("Unter"), std::filesystem::perms::none);
    test::handToChild(tmp.dir());
    const auto log = test::runWithoutRoot([&] {
        s.Leseverzeichnis(tmp.dir(), "", true, false, false);
        return s.log();
    });
    std::filesystem::permissions(tmp.path("Unter"), std::filesystem::perms::owner_all);
    ASSERT_TRUE(log);
    ASSERT_EQ(log->size(), 1u);
    EXPECT_EQ(log->at(0).rfind("Hinweis \"" + tmp.path("Unter") + "/\" wird nicht erfasst.", 0),
              0u);
}

TEST_F(Scan, LinksAreNotFollowed) {
    // The link points back at the root. If the walk followed it, it would never end and the file
    // count would grow past three.
    std::filesystem::create_directory_symlink(tmp.dir(), tmp.path("Unter/schleife"));
    Tsubdirectory s;
    s.Leseverzeichnis(tmp.dir(), "", true, false, false);
    EXPECT_EQ(s.sd_dateien.rowcount(), 3);
}

struct ClosingHost : TSubdirectoryHost {
    Tsubdirectory* scanner = nullptr;
    // Closes the scanner on the first event call.
    void processEvents() override { scanner->userclose(); }
};

TEST_F(Scan, ClosingTheWindowStopsTheWalkAndKeepsFiles) {
    for (int i = 0; i < 12; ++i) {
        touch(tmp.path("d" + std::to_string(i) + "/f.mp3"));
    }
    ClosingHost host;
    Tsubdirectory s(&host);
    host.scanner = &s;
    s.Leseverzeichnis(tmp.dir(), "", true, false, false);
    // Events come after every fourth folder: the walk stops there.
    EXPECT_LT(s.sd_dateien.rowcount(), 15);
    EXPECT_GE(s.sd_dateien.rowcount(), 2);
}

// Stops a walk that has not ended after far more folders than the tree holds.
struct RunawayGuard : TSubdirectoryHost {
    Tsubdirectory* scanner = nullptr;
    int calls = 0;
    bool stopped = false;
    void processEvents() override {
        // 1000 calls is far beyond the few folders here, so reaching it means the walk failed to
        // end.
        if (++calls > 1000) {
            stopped = true;
            scanner->userclose();
        }
    }
};

TEST_F(Scan, StartFolderWithNulIsRefusedAndTheWalkEnds) {
    RunawayGuard guard;
    Tsubdirectory s(&guard);
    guard.scanner = &s;
    // The system sees the path up to the NUL: an existing folder with a subfolder.
    s.Leseverzeichnis(tmp.dir() + std::string("\0x", 2), "", true, false, false);
    EXPECT_FALSE(guard.stopped);
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Übergebenes Startverzeichnis muss existieren!"}));
    // Nothing is read: the file grid keeps a single empty row.
    EXPECT_EQ(s.sd_dateien.rowcount(), 1);
    EXPECT_EQ(s.sd_dateien.getcell(0, 0), "");
}

TEST(ScanExclusions, EnvironmentEntriesExpand) {
    // The lookup resolves only WINDIR. Its value is reduced to the last folder name, "Windows",
    // while %APPDATA%, which gets no value, stays as written.
    auto names = expandExcludedFolders([](const std::string& n) {
        return n == "WINDIR" ? std::string("C:\\Windows\\") : std::string();
    });
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names[7], "Windows");
    EXPECT_EQ(names[1], "%APPDATA%");
    Tsubdirectory s(nullptr, [](const std::string&) { return std::string(); });
    // Names match without regard to case, as "PROGRAM FILES" shows.
    EXPECT_TRUE(s.isexcluded("recycler"));
    EXPECT_TRUE(s.isexcluded("PROGRAM FILES"));
    EXPECT_FALSE(s.isexcluded("Musik"));
}

TEST_F(Scan, ReadFolderIntoListAppendsNonEmptyEntries) {
    // The list starts with a single empty row before both folders are read into it.
    TdynGrid list("ie_Dateien");
    list.setcolcount(1);
    list.setrowcount(1);
    Tsubdirectory s;
    Rverzliste folders{{tmp.dir(), true, true, true}, {tmp.dir("Unter"), false, true, false}};
    readAllFolders(s, list, false, folders, false);
    EXPECT_EQ(list.rowcount(), 4);
    EXPECT_EQ(s.sd_dateien.rowcount(), 1);  // the scanner is cleared afterwards
}

TEST(VerzListe, ContainsIsCaseSensitive) {
    TVerzliste l;
    l.add("/m/Musik/", true, true, true);
    EXPECT_TRUE(l.contains("/m/Musik/"));
    // Folders that differ only in case count as different entries.
    EXPECT_FALSE(l.contains("/m/musik/"));
}

}  // namespace
}  // namespace pk
