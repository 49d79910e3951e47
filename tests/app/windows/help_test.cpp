// The manual: opened when it lies beside the program, otherwise the way to the web site; a
// failure to open it names its reason.
#include "app/help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kMissing =
    "Die Hilfedatei wurde auf Ihrem lokalen Rechner nicht gefunden, bitte gehen Sie auf die "
    "Webseite, dort finden Sie eine Kopie der Dokumentation!";

struct HelpTest : ::testing::Test {
    pk::testing::TempFolder folder;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    std::vector<std::string> opened;

    // An opener that records the path and answers as told.
    pk::DocumentOpener opener(bool succeed, std::string reason = {}) {
        return [this, succeed, reason](const std::string& path, std::string& error) {
            opened.push_back(path);
            error = reason;
            return succeed;
        };
    }
    void placeManual() {
        pk::testing::writeBytes(folder.file("Plattenkiste_Handbuch.pdf"), "%PDF");
    }
};

TEST_F(HelpTest, OpensTheManualBesideTheProgram) {
    placeManual();
    pk::showHelp(folder.path(), opener(true));
    EXPECT_EQ(opened, std::vector<std::string>{folder.path() + "/Plattenkiste_Handbuch.pdf"});
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(HelpTest, WithoutTheManualPointsToTheWebSite) {
    // No file, a folder of that name, no start path: nothing is opened.
    std::filesystem::create_directory(folder.file("sub"));
    std::filesystem::create_directory(folder.file("sub/Plattenkiste_Handbuch.pdf"));
    for (const std::string& start : {folder.path(), folder.file("sub"), std::string()}) {
        dialogs.shown.clear();
        pk::showHelp(start, opener(true));
        ASSERT_EQ(dialogs.shown.size(), 1u) << start;
        EXPECT_EQ(dialogs.shown[0].kind, pk::MessageKind::Information);
        EXPECT_EQ(dialogs.shown[0].text, kMissing);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpTest, AFailureToOpenItNamesTheReason) {
    placeManual();
    pk::showHelp(folder.path(), opener(false, "xdg-open: No such file or directory"));
    pk::showHelp(folder.path(), [](const std::string&, std::string&) -> bool {
        throw std::runtime_error("kein Desktop");
    });
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, pk::MessageKind::Error);
    EXPECT_EQ(dialogs.shown[0].text,
              "Fehler beim Starten der Hilfe!\n\rxdg-open: No such file or directory");
    EXPECT_EQ(dialogs.shown[1].text, "Fehler beim Starten der Hilfe!\n\rkein Desktop");
}

}  // namespace
