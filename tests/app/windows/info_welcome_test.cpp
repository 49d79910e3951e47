// The product information and the welcome window: their texts, and every button reached
// through the accessibility tree.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSignalSpy>

#include "app/ui/infoform.h"
#include "app/ui/welcome.h"
#include "platform/scripted_dialogs.h"
#include "platform/version.h"
#include "settings/konfig.h"
#include "tests/support/accessible.h"
#include "tests/support/temp_folder.h"

namespace {

using pktest::accessibleNames;
using pktest::pressButton;

// Member order matters here: `dialogs` is built before `scope` and outlives it, so the scripted
// dialogs stay installed for the test's whole life. `opened` collects what the form would open, so
// nothing is launched.
struct InfoformTest : ::testing::Test {
    pk::testing::TempFolder folder;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    std::vector<std::string> opened;
    pk::Tinfoform form;

    void SetUp() override {
        // The manual is looked up in the temporary folder, so each test starts with no manual
        // until it writes one there.
        form.setStartPath(folder.path());
        // The opener records the target and reports success; its second parameter is left
        // untouched.
        form.setOpener([this](const std::string& target, std::string&) {
            opened.push_back(target);
            return true;
        });
        form.show();
    }
};

TEST_F(InfoformTest, ShowsProductVersionAndCopyright) {
    EXPECT_EQ(form.objectName(), "Tinfoform");
    EXPECT_EQ(form.windowTitle(), "Produktinformationen");
    // The expected line is built from the version functions themselves, so the test needs no
    // change when the version number changes.
    QString version = QString::fromStdString("Version " + pk::programVersion() + " (" +
                                             pk::longVersion(pk::versionNumbers()) + ")");
    // Comparing against a whole list checks both the texts and their order in the accessibility
    // tree.
    QStringList texts = accessibleNames(&form, QAccessible::StaticText);
    EXPECT_EQ(texts, (QStringList{"Plattenkiste", "Archiv für Musik- und Videodateien", version,
                                  "Copyright © die Entwickler von Plattenkiste"}));
    EXPECT_EQ(accessibleNames(&form, QAccessible::Button),
              (QStringList{"Handbuch", "Feedback", "OK"}));
}

TEST_F(InfoformTest, ManualIsOpenedWhenThereAndOtherwiseExplained) {
    // With no manual in the folder, the press opens nothing and shows exactly one explanation.
    ASSERT_TRUE(pressButton(&form, "Handbuch"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{
                  "Die Hilfedatei wurde auf Ihrem lokalen Rechner nicht gefunden, bitte gehen Sie "
                  "auf die Webseite, dort finden Sie eine Kopie der Dokumentation!"});

    // Once the file exists, a second press opens its full path and shows no further dialog, so the
    // count stays at one.
    pk::testing::writeBytes(folder.file("Plattenkiste_Handbuch.pdf"), "%PDF");
    ASSERT_TRUE(pressButton(&form, "Handbuch"));
    EXPECT_EQ(opened, std::vector<std::string>{folder.file("Plattenkiste_Handbuch.pdf")});
    EXPECT_EQ(dialogs.texts().size(), 1u);
}

TEST_F(InfoformTest, FeedbackOpensTheMailAndOkCloses) {
    ASSERT_TRUE(pressButton(&form, "Feedback"));
    ASSERT_EQ(opened.size(), 1u);
    // `rfind(prefix, 0)` returns 0 only when the target starts with the prefix. The target after
    // `<<` is printed on failure.
    EXPECT_EQ(
        opened[0].rfind(
            "mailto:" + pk::konfig().SUPPORTMAIL + "?subject=Feedback&body=<Ihre%20Nachricht>", 0),
        0u)
        << opened[0];
    // Spaces in the mail body are URL-encoded as %20.
    EXPECT_NE(opened[0].find("Programmversion:%20Plattenkiste%20"), std::string::npos);

    ASSERT_TRUE(pressButton(&form, "OK"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Neither Feedback nor OK showed any dialog.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(Welcome, ExplainsTheFirstStepsAndLeadsToTheIndexCreation) {
    pk::Teinfuehrung welcome;
    welcome.show();
    EXPECT_EQ(welcome.objectName(), "Teinfuehrung");
    EXPECT_EQ(welcome.windowTitle(), "Herzlich Willkommen");
    QStringList texts = accessibleNames(&welcome, QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "Willkommen bei Plattenkiste!");
    for (const char* step : {"1. Index erstellen:", "2. Suchen:", "3. Abspielen:", "Player 1"})
        EXPECT_TRUE(texts[1].contains(QString::fromUtf8(step))) << step;
    EXPECT_EQ(accessibleNames(&welcome, QAccessible::Button),
              (QStringList{"Index erstellen", "Schließen"}));
    // The settings have no switch for the welcome window, so it offers none.
    EXPECT_TRUE(welcome.findChildren<QCheckBox*>().isEmpty());

    // The spy is made after construction, so it counts only the presses below.
    QSignalSpy wanted(&welcome, &pk::Teinfuehrung::indexCreationWanted);
    ASSERT_TRUE(pressButton(&welcome, "Schließen"));
    EXPECT_FALSE(welcome.isVisible());
    // Closing hides the window without asking for an index.
    EXPECT_EQ(wanted.count(), 0);

    // The window is shown again because Schließen hid it, and the second button can only be
    // pressed on a shown window.
    welcome.show();
    ASSERT_TRUE(pressButton(&welcome, "Index erstellen"));
    EXPECT_FALSE(welcome.isVisible());
    EXPECT_EQ(wanted.count(), 1);
}

}  // namespace
