// The main window's index: the configured one is selected and loaded, and plays count in it.
#include "app/ui/index_host.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "indexing/mediaindex_unit.h"
#include "platform/scripted_dialogs.h"
#include "settings/konfig.h"
#include "tests/platform_os/temp_folder.h"

namespace {

// Both index files get the same row, so play counts show which file is loaded. AKTUELL makes
// refresh select Musik.
TEST(IndexHost, LoadsTheConfiguredIndexAndCountsPlaysOnlyWhileLoaded) {
    pktest::TempFolder dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    const std::string data = dir.sub("data");
    pk::RKonfigEnv env;
    env.dataPath = data;
    pk::konfig() = pk::defaultKonfig(env);
    pk::konfig().AKTUELL = "Musik";
    const std::string folder = pk::indexordner(data);
    std::filesystem::create_directories(folder);
    for (const char* name : {"Hörspiel", "Musik"}) {
        pk::TDbDynGrid writer("writer");
        ASSERT_TRUE(pk::createMediaIndexFile(writer, pk::indexdatei(folder, name)));
        ASSERT_TRUE(writer.db_init(folder, {name}, pk::kMemModeAll));
        ASSERT_GE(writer.db_addrow({"Nena", "/m/nena.mp3", "", ""}), 0);
        writer.db_done();
    }

    pk::TIndexHost host(data, data);
    EXPECT_EQ(host.refresh().selected, "Musik");
    ASSERT_TRUE(host.load());
    host.recordPlay("Nena", "/m/nena.mp3", "0");
    host.recordPlay("Nena", "/m/nena.mp3", "");
    // Two plays, with "0" and with an empty third argument, leave the count at 2 in the loaded
    // index's row 0.
    EXPECT_EQ(pk::mediaSubfieldOfRow(host.index(), 0, pk::msf_playcount), "2");

    host.shutdown();
    EXPECT_FALSE(host.loaded());
    host.recordPlay("Nena", "/m/nena.mp3", "0");  // nothing loaded: not counted, no message
    EXPECT_TRUE(dialogs.texts().empty());
    // Hörspiel is a separate file, so its row still has an empty count after the plays counted in
    // Musik.
    host.select("Hörspiel");
    ASSERT_TRUE(host.load());
    EXPECT_EQ(pk::mediaSubfieldOfRow(host.index(), 0, pk::msf_playcount), "");
}

}  // namespace
