// End to end: pkctl index over a tree of real fixture files.
#include <gtest/gtest.h>

#include "indexing_test_util.h"
#include "tests/support/pkctl_run.h"

namespace {

namespace fs = std::filesystem;
using indextest::TempDir;

using Result = pk::test::RRun;
using pk::test::pkctl;

// Wraps the value in single quotes so that paths with spaces reach pkctl as one argument.
std::string q(const std::string& s) {
    return "'" + s + "'";
}

// A music tree: every fixture of a few formats in artist/album/disc folders with covers.
int makeTree(const std::string& root) {
    int count = 0;
    const char* formats[] = {"mp3", "flac", "ogg", "wav", "asf", "cue", "id3v2", "indexing"};
    for (const char* format : formats) {
        for (const auto& entry : fs::directory_iterator(indextest::fixture(format))) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || ext == ".py" || ext == ".sh") {
                continue;
            }
            const std::string disc = "CD " + std::to_string(count % 2 + 1);
            const std::string dir = root + "Künstler " + format + "/Album/" + disc + "/";
            fs::create_directories(dir);
            fs::copy_file(entry.path(), dir + entry.path().filename().string());
            fs::copy_file(indextest::fixture("mp3/covers/front.jpg"), dir + "cover.jpg",
                          fs::copy_options::skip_existing);
            ++count;
        }
    }
    return count;
}

// Returns the text from `start` to the end of its line, or "" when `start` is absent. Without a
// following newline, npos - pos runs the substring to the end of the text.
std::string line(const std::string& text, const std::string& start) {
    size_t pos = text.find(start);
    return pos == std::string::npos ? "" : text.substr(pos, text.find('\n', pos) - pos);
}

TEST(PkctlIndex, CreateUpdateListBackupAdjustDelete) {
    TempDir tmp;
    const std::string data = tmp.dir("data");
    const std::string music = tmp.dir("Musik Sammlung");
    makeTree(music);
    const std::string dp = "--data-path " + q(data);
    Result created = pkctl(dp + " index create 'Meine Musik' " + q(music));
    ASSERT_EQ(created.status, 0) << created.out;
    EXPECT_NE(created.out.find("Index wurde erstellt/aktualisiert\n"), std::string::npos);
    EXPECT_EQ(line(created.out, "entfernte"), "entfernte Dateien: 0");
    const std::string added = line(created.out, "hinzugefügte");
    EXPECT_NE(added, "hinzugefügte Dateien: 0");
    EXPECT_NE(created.out.find("/ Min.)"), std::string::npos) << created.out;
    EXPECT_TRUE(fs::exists(data + "index/Meine Musik.db"));
    EXPECT_TRUE(fs::exists(data + "index/Meine Musik.ini"));
    EXPECT_EQ(pkctl(dp + " index list").out, "Meine Musik\n");

    // A second update over the unchanged tree adds and updates nothing, and it prints no
    // files-per-minute line.
    Result same = pkctl(dp + " index update 'Meine Musik'");
    ASSERT_EQ(same.status, 0);
    EXPECT_EQ(line(same.out, "hinzugefügte"), "hinzugefügte Dateien: 0");
    EXPECT_EQ(line(same.out, "aktualisierte"), "aktualisierte Dateien: 0");
    EXPECT_EQ(same.out.find("/ Min.)"), std::string::npos);

    // Which disc folder holds the file depends on the count parity in makeTree. Only one of these
    // paths exists, and fs::remove just returns false for the other, so exactly one file is
    // removed.
    fs::remove(music + "Künstler indexing/Album/CD 2/only_title.ogg");
    fs::remove(music + "Künstler indexing/Album/CD 1/only_title.ogg");
    Result removed = pkctl(dp + " index update 'Meine Musik'");
    EXPECT_EQ(line(removed.out, "entfernte"), "entfernte Dateien: 1");

    Result dump = pkctl(dp + " db dump " + q(data + "index/Meine Musik.db"));
    EXPECT_NE(dump.out.find("Künstler - Lied"), std::string::npos);

    const std::string backup = tmp.dir("Sicherung");
    EXPECT_EQ(pkctl(dp + " index backup 'Meine Musik' " + q(backup)).status, 0);
    EXPECT_TRUE(fs::exists(backup + "Meine Musik.db"));
    // A second backup into the same folder fails because the files are already there.
    EXPECT_NE(pkctl(dp + " index backup 'Meine Musik' " + q(backup)).status, 0);

    // The name is given in lower case and still matches. Per the expected output, type 1 puts the
    // drive path under the given root with forward slashes.
    Result adjust = pkctl(dp +
                          " index adjust 'meine musik' --type 1 --root /mnt/platte "
                          "--path 'D:\\Musik\\a.mp3'");
    EXPECT_EQ(adjust.status, 0);
    EXPECT_NE(adjust.out.find("\n/mnt/platte/Musik/a.mp3\n"), std::string::npos) << adjust.out;
    EXPECT_NE(pkctl(dp + " index adjust 'Meine Musik' --webroot /srv --address www.x.de").status,
              0);

    // --no answers the delete question with no, which makes the command fail.
    EXPECT_NE(pkctl(dp + " --no index delete 'Meine Musik'").status, 0);
    EXPECT_EQ(pkctl(dp + " --yes index delete 'Meine Musik'").status, 0);
    EXPECT_EQ(pkctl(dp + " index list").out, "");
    EXPECT_FALSE(fs::exists(data + "index/Meine Musik.ini"));
}

TEST(PkctlIndex, AudioOnlyWithoutSubfoldersAndCue) {
    TempDir tmp;
    const std::string data = tmp.dir("data");
    const std::string music = tmp.dir("Musik");
    indextest::put("indexing/artist_title.mp3", music + "a.mp3");
    indextest::put("indexing/drei Spuren.cue", music + "b.cue");
    indextest::put("indexing/artist_title.mp3", music + "Unter/c.mp3");
    indextest::touch(music + "film.avi");
    Result r = pkctl("--data-path " + q(data) + " index create X --audio --no-subdirs --no-cue " +
                     q(music));
    ASSERT_EQ(r.status, 0);
    // Only a.mp3 counts: --no-cue drops b.cue, --no-subdirs drops Unter/c.mp3 and --audio drops
    // film.avi.
    EXPECT_EQ(line(r.out, "hinzugefügte"), "hinzugefügte Dateien: 1");
    // Updating an index that was never created fails.
    EXPECT_NE(pkctl("--data-path " + q(data) + " index update Fehlt").status, 0);
}

TEST(PkctlIndex, UpdateRefusesAFolderWithANulInTheConfiguration) {
    TempDir tmp;
    const std::string data = tmp.dir("data");
    const std::string music = tmp.dir("Musik");
    indextest::put("indexing/artist_title.mp3", music + "Unter/a.mp3");
    ASSERT_EQ(pkctl("--data-path " + q(data) + " index create X " + q(music)).status, 0);
    const std::string db = data + "index/X.db";
    std::ifstream in(db, std::ios::binary);
    // The database bytes are captured so the test can show that the refused update left the file
    // untouched.
    const std::string before((std::istreambuf_iterator<char>(in)), {});
    // The system would see the folder up to the NUL, and every subfolder would lead back.
    indextest::touch(data + "index/X.ini",
                     "[INDEXKONFIG]\nVerz1=" + music + std::string("\0x", 2) + "\n");
    Result r = pkctl("--data-path " + q(data) + " index update X");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("Die Konfiguration des Index \"X\" ist ungültig"), std::string::npos)
        << r.err;
    std::ifstream after(db, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), before);
}

}  // namespace
