/*
 * Tests the welcome timer that runs after a normal start. Starttimer_einfuehrungTimer copies index
 * files from an older data folder into the new index folder without overwriting existing ones,
 * then shows the welcome and refills the index selector. When the old folder cannot be read it
 * shows an information message. When no index is selected it asks whether to scan and opens index
 * creation on Yes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "app/startup_windows.h"
#include "platform/scripted_dialogs.h"
#include "startup_fakes.h"
#include "tests/platform_os/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pk::HostStep;
using pktest::S;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    // Reads the whole file into a string; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

struct WelcomeFixture : pktest::StartupTestBase {
    // The old folder holds Rock and Jazz marked "alt". After FormCreate has made the new data
    // folder, a newer Jazz.db marked "neu" is placed there, so the no-overwrite rule shows in the
    // file contents. The log is cleared so tests see only the timer's steps.
    void SetUp() override {
        pk::konfig() = pk::RKonfig{};
        fs::create_directories(dir.sub("appdata/Klangor/index"));
        std::ofstream(dir.sub("appdata/Klangor/index/Rock.db")) << "alt";
        std::ofstream(dir.sub("appdata/Klangor/index/Jazz.db")) << "alt";
        pk::RStartupInput input;
        input.executablePath = dir.sub("bin/Plattenkiste");
        input.bases = {dir.sub("appdata"), ""};
        ASSERT_TRUE(startup.FormCreate(input));
        std::ofstream(dir.sub("appdata/Plattenkiste/index/Jazz.db")) << "neu";
        host.log.clear();
    }
    std::string indexFile(const std::string& name) const {
        return dir.sub("appdata/Plattenkiste/index/" + name);
    }
};

TEST_F(WelcomeFixture, TakesOverOldIndexFilesWithoutOverwriting) {
    startup.Starttimer_einfuehrungTimer();
    EXPECT_EQ(readFile(indexFile("Rock.db")), "alt");
    EXPECT_EQ(readFile(indexFile("Jazz.db")), "neu");
    EXPECT_EQ(host.log,
              (std::vector<std::string>{S(HostStep::DisableWelcomeTimer), S(HostStep::ShowWelcome),
                                        S(HostStep::RefillIndexSelector)}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WelcomeFixture, UnreadableOldIndexFolderInformsAndGoesOn) {
    fs::remove_all(dir.sub("appdata/Klangor/index"));
    // A plain file in place of the old index folder makes the copy fail, which yields one
    // Information message.
    std::ofstream(dir.sub("appdata/Klangor/index")) << "kein Ordner";
    startup.Starttimer_einfuehrungTimer();
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Leider konnten Ihre alten Indexdateien nicht kopiert "
                                       "werden, bitte kopieren Sie diese manuell oder lesen Sie "
                                       "Ihre Mediendateien neu ein!"});
    EXPECT_EQ(dialogs.shown[0].kind, pk::MessageKind::Information);
}

TEST_F(WelcomeFixture, WithoutIndexAsksToScan) {
    const std::string question =
        "Es ist zur Zeit kein Index geladen.\n\rMöchten Sie jetzt Ihre Datenträger nach "
        "Mediendateien durchsuchen lassen?";
    // Both an empty selector text and "#kein Index" count as having no index. For each answer the
    // question is shown exactly once, and only Yes ends with OpenIndexCreation. Log and dialogs
    // are reset because the same startup object runs the timer four times.
    for (const char* selector : {"", "#kein Index"}) {
        for (auto answer : {pk::DialogButton::Yes, pk::DialogButton::No}) {
            host.indexText = selector;
            host.log.clear();
            dialogs.shown.clear();
            dialogs.answers = {answer};
            startup.Starttimer_einfuehrungTimer();
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{question});
            bool opened = host.log.back() == S(HostStep::OpenIndexCreation);
            EXPECT_EQ(opened, answer == pk::DialogButton::Yes);
        }
    }
}

TEST(WindowCreationOrder, MainWindowFirstThenTheOthers) {
    // The list holds 31 window classes with the main window first. windowCaption gives an empty
    // text for a class not in it.
    const auto& order = pk::windowCreationOrder();
    ASSERT_EQ(order.size(), 31u);
    EXPECT_EQ(order.front().className, "TMainform");
    EXPECT_EQ(order.back().className, "Tuserplaylistenexport");
    EXPECT_EQ(pk::windowCaption("TAlbenExplorer"), "Albenexplorer");
    EXPECT_EQ(pk::windowCaption("TDateicopy"), "Dateie(en) kopieren / verschieben ");
    EXPECT_EQ(pk::windowCaption("Tunbekannt"), "");
}

}  // namespace
