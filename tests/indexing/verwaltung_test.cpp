// Index management: folder, list, load, groups, backup, web check, run-time adjustment.
#include <gtest/gtest.h>

#include "indexing/indexverwaltung_dialog.h"
#include "indexing/indexverwaltung_unit.h"
#include "indexing/mediaindex_unit.h"
#include "indexing_test_util.h"
#include "platform/scripted_dialogs.h"
#include "settings/konfig.h"

namespace pk {
namespace {

using indextest::TempDir;
using indextest::touch;

// Each case swaps the root of a drive or UNC path for the given root, with or without a trailing
// separator. A "/mnt" root turns the remaining backslashes into slashes. A file directly under a
// drive root, and an empty root, leave the path unchanged.
TEST(RootReplacement, DriveNetworkAndShortPaths) {
    const struct {
        const char* path;
        const char* root;
        const char* expected;
    } cases[] = {
        {"D:\\Musik\\a.mp3", "Y:\\", "Y:\\Musik\\a.mp3"},
        {"\\\\nas\\share\\Musik\\a.mp3", "Y:", "Y:\\Musik\\a.mp3"},
        {"D:\\Musik\\a.mp3", "\\\\srv\\m", "\\\\srv\\m\\Musik\\a.mp3"},
        {"D:\\Musik\\a.mp3", "/mnt/musik", "/mnt/musik/Musik/a.mp3"},
        {"D:\\a", "Y:\\", "D:\\a"},
        {"D:\\Musik\\a.mp3", "", "D:\\Musik\\a.mp3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replaceRoot(c.path, c.root), c.expected) << c.path << " " << c.root;
    }
    // A UNC start path gives its share with a trailing backslash, a drive path gives the drive
    // root, and a POSIX path gives an empty root.
    EXPECT_EQ(startRoot("\\\\srv\\share\\pk\\bin"), "\\\\srv\\share\\");
    EXPECT_EQ(startRoot("E:\\pk"), "E:\\");
    EXPECT_EQ(startRoot("/opt/pk"), "");
}

// konfig() is reset to defaults for each test. ordner is the index folder inside the temporary
// tree and ends in a separator, because names are appended to it directly.
class Verwaltung : public ::testing::Test {
  protected:
    void SetUp() override {
        konfig() = RKonfig{};
        ordner = tmp.dir("index");
    }
    void makeIndex(const std::string& name, const std::vector<std::string>& groups) {
        TDbDynGrid g("make");
        // Creates the index file, opens it, then adds one row per group. Each row has key
        // name+group, path "/m/"+group, and the group stored in the metadata's groups subfield.
        ASSERT_TRUE(createMediaIndexFile(g, ordner + name + ".db"));
        ASSERT_TRUE(g.db_init(ordner, {name}, 9));
        for (const std::string& group : groups) {
            std::string meta;
            setMediaSubfield(meta, msf_groups, group);
            g.db_addrow({name + group, "/m/" + group, "", meta});
        }
    }
    TempDir tmp;
    std::string ordner;
    ScriptedDialogs d;
    ScopedDialogs scope{d};
    // The start path "E:\\pk" is what the "auto" adjustment in AdjustmentTypes takes its root
    // from: D:\\Musik becomes E:\\Musik.
    TIndexverwaltung v{tmp.dir(), "E:\\pk"};
    TDbDynGrid grid{"Backupgrid"};
};

TEST_F(Verwaltung, NoIndexGivesPlaceholderAndSilentFailure) {
    v.refresh(true);
    // With no index files the selection holds only the kKeinIndex placeholder, and both loads fail
    // without showing any message.
    EXPECT_EQ(v.selection().items, (std::vector<std::string>{std::string(kKeinIndex)}));
    EXPECT_FALSE(v.indexload(grid, false));
    EXPECT_FALSE(v.indexload(grid, true));
    EXPECT_TRUE(d.shown.empty());
}

TEST_F(Verwaltung, ListSelectsConfiguredAndLoadsOneOrAll) {
    makeIndex("Beta", {"Party/Chill"});
    makeIndex("alpha", {" party / Rock"});
    touch(ordner + "notes.txt");
    konfig().AKTUELL = "BETA";
    int cleared = 0;
    v.setBeforeLoad([&] { ++cleared; });
    v.refresh(true);
    // notes.txt is not listed, and the names are ordered ignoring case, so "alpha" comes before
    // "Beta". AKTUELL "BETA" still selects "Beta".
    EXPECT_EQ(v.indexList().names(), (std::vector<std::string>{"alpha", "Beta"}));
    EXPECT_EQ(v.selection().selected, "Beta");
    // A load of only the selected index gives Beta's single row; loading all gives both rows. The
    // before-load hook runs once per load, so `cleared` reaches 2.
    ASSERT_TRUE(v.indexload(grid, false));
    EXPECT_EQ(grid.rowcount(), 1);
    ASSERT_TRUE(v.indexload(grid, true));
    EXPECT_EQ(grid.rowcount(), 2);
    EXPECT_EQ(cleared, 2);
    // The group list keeps the spelling met first in the run (Beta was loaded first).
    EXPECT_EQ(v.groups().names(), (std::vector<std::string>{"Chill", "Party", "Rock"}));
    // Read from the grid itself, the group names keep a different spelling than the list held by
    // v.
    EXPECT_EQ(knownGroups(grid), (std::vector<std::string>{"Chill", "party", "Rock"}));
    std::string dname;
    int64_t rec = 0;
    ASSERT_TRUE(grid.db_getrecinf(1, dname, rec));
    // The database name stored with a record comes back in lower case.
    EXPECT_EQ(dname, "beta");
}

TEST_F(Verwaltung, NetworkFolderWarnings) {
    // Local management off with a blank folder warns and falls back to "/d/index/". A missing
    // folder warns but is still returned with a trailing "/". With local management on, the folder
    // argument is ignored.
    EXPECT_EQ(indexordner("/d", true, "  "), "/d/index/");
    EXPECT_EQ(d.texts().back().rfind(
                  "Achtung: Sie haben die lokale Indexverwaltung deaktivert aber keinen", 0),
              0u);
    EXPECT_EQ(indexordner("/d", true, tmp.path("fehlt")), tmp.path("fehlt") + "/");
    EXPECT_EQ(
        d.texts().back().rfind(
            "Achtung: Sie haben die lokale Indexverwaltung deaktivert aber einen ungültigen", 0),
        0u);
    EXPECT_EQ(indexordner("/d", false, "x"), "/d/index/");
}

TEST_F(Verwaltung, AdjustmentTypes) {
    // anptyp 1, 2 and 3 select the static drive, automatic and web adjustments. leer.ini is a web
    // adjustment without its settings.
    touch(ordner + "Netz.ini", "[INDEXANPASSUNG]\nanptyp=1\nstatisch_laufw=Y:\\\n");
    touch(ordner + "web.ini",
          "[INDEXANPASSUNG]\nanptyp=3\nweb_webroot=D:\\Web\nweb_internetadresse=http://h/m/\n");
    touch(ordner + "auto.ini", "[INDEXANPASSUNG]\nanptyp=2\n");
    touch(ordner + "leer.ini", "[INDEXANPASSUNG]\nanptyp=3\n");
    const struct {
        const char* index;
        const char* path;
        const char* expected;
        bool ok;
    } cases[] = {
        {"netz", "D:\\Musik\\a.mp3", "Y:\\Musik\\a.mp3", true},
        {"netz", "\\\\nas\\share\\Musik\\a.mp3", "Y:\\Musik\\a.mp3", true},
        {"web", "D:\\Web\\Pop\\a.mp3", "http://h/m/Pop/a.mp3", true},
        {"web", "d:\\web\\Pop\\b.mp3", "http://h/m/Pop/b.mp3", true},
        {"web", "D:\\Anders\\a.mp3", "D:\\Anders\\a.mp3", true},
        {"auto", "D:\\Musik\\a.mp3", "E:\\Musik\\a.mp3", true},
        {"ohne", "D:\\Musik\\a.mp3", "D:\\Musik\\a.mp3", true},
        {"leer", "D:\\Musik\\a.mp3", "D:\\Musik\\a.mp3", false},
        {"", "D:\\Musik\\a.mp3", "D:\\Musik\\a.mp3", false},
    };
    for (const auto& c : cases) {
        std::string path = c.path;
        EXPECT_EQ(v.doindexanpassung(path, c.index), c.ok) << c.index;
        EXPECT_EQ(path, c.expected) << c.index;
    }
    // Across all cases only the incomplete web index produced a message, and only one.
    EXPECT_EQ(d.texts(),
              (std::vector<std::string>{"Bitte füllen Sie alle Einstellung für den Webindex in der "
                                        "Indexverwaltung aus!"}));
    // While the management dialog is open, adjustment is refused.
    v.setDialogOpen(true);
    std::string path = "D:\\Musik\\a.mp3";
    EXPECT_FALSE(v.doindexanpassung(path, "netz"));
}

TEST_F(Verwaltung, DialogSavesAdjustmentAndBacksUp) {
    makeIndex("Haupt", {});
    touch(ordner + "Haupt.ini", "[INDEXKONFIG]\nVerz1=/m/\n");
    v.refresh(false);
    v.selection().selected = "Haupt";
    TIndexverwaltungDialog dlg(v);
    dlg.anzeigen();
    EXPECT_EQ(dlg.selected, "Haupt");
    EXPECT_EQ(dlg.groupcaption, "Index Laufzeitanpassung für \"Haupt\"");
    dlg.anptyp = anp_statisch;
    dlg.laufwerk = "Z:\\";
    d.answers = {DialogButton::Yes};
    // Saving asks a question, answered Yes. Reloading under the lower-case name then reads back
    // Z:\\.
    EXPECT_TRUE(dlg.speichern());
    v.loadanpassung("haupt");
    EXPECT_EQ(v.anpassung().statisch_laufw, "Z:\\");
    const std::string target = tmp.dir("backup");
    touch(target + "Haupt.ini", "alt");
    // The .db is copied. The existing Haupt.ini in the target is not overwritten: an error is
    // shown and the file still holds "alt".
    dlg.sichern(target);
    EXPECT_TRUE(fileExists(target + "Haupt.db"));
    EXPECT_EQ(d.texts().back(), "Fehler beim Kopieren " + ordner + "Haupt.ini");
    std::ifstream in(target + "Haupt.ini");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "alt");
    dlg.selected.clear();
    dlg.sichern(target);
    // With nothing selected, the backup only shows an Information message.
    EXPECT_EQ(d.shown.back().kind, MessageKind::Information);
    EXPECT_EQ(d.texts().back(), "Sie haben keinen Index gewählt!");
}

TEST_F(Verwaltung, SavedAdjustmentReplacesALinkPlantedInTheIndexFolder) {
    touch(tmp.path("fremd.txt"), "[INDEXKONFIG]\nVerz1=/m/\n");
    std::filesystem::create_symlink(tmp.path("fremd.txt"), ordner + "Haupt.ini");
    v.loadanpassung("Haupt");
    v.anpassung().anptyp = anp_statisch;
    v.anpassung().statisch_laufw = "Z:\\";
    // Saving writes a regular Haupt.ini in place of the link, and the file the link pointed to
    // keeps its content.
    ASSERT_TRUE(v.saveanpassung());
    EXPECT_FALSE(std::filesystem::is_symlink(ordner + "Haupt.ini"));
    std::ifstream fremd(tmp.path("fremd.txt"));
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(fremd)), {}),
              "[INDEXKONFIG]\nVerz1=/m/\n");
    v.loadanpassung("Haupt");
    EXPECT_EQ(v.anpassung().statisch_laufw, "Z:\\");
}

TEST(WebSettings, OkChecksInOrder) {
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    const struct {
        const char* root;
        const char* address;
        const char* warning;
    } cases[] = {
        {" ", "http://x", "Es muss ein Root-Laufwerk für den Webserver angegeben werden!"},
        {"D:\\", "", "Es muss eine Internetadresse für den Webserver angegeben werden!"},
        {"D:\\", "www.x.de",
         "Die Internetadresse für den Webserver muss mit http:// oder ftp:// beginnen!"},
        {"D:\\", "ftp://u:p@x",
         "Bitte keine Zugangsdaten in der Internetadresse eingeben, falls "
         "erforderlich die Zugangsdaten unten angeben!"},
        {"D:\\", "Http://x/", nullptr},
    };
    for (const auto& c : cases) {
        d.shown.clear();
        EXPECT_EQ(checkWebEinst({c.root, c.address}), c.warning == nullptr);
        if (c.warning) {
            EXPECT_EQ(d.texts(), (std::vector<std::string>{c.warning}));
        }
    }
}

}  // namespace
}  // namespace pk
