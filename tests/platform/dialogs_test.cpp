#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"

namespace {

TEST(Dialogs, LogLineShowsKindAndFoldsMessageBreaks) {
    EXPECT_EQ(pk::messageLogLine(pk::MessageKind::Warning, "TDbDynGrid: x\n\rQuelle:Backupgrid"),
              "Warnung: TDbDynGrid: x Quelle:Backupgrid");
    EXPECT_EQ(pk::messageLogLine(pk::MessageKind::Confirmation, "a\nb"), "Bestätigung: a b");
}

TEST(Dialogs, ScriptedRecordsAndAnswersFromQueue) {
    pk::ScriptedDialogs scripted;
    pk::ScopedDialogs scope(scripted);
    scripted.answers.push_back(pk::DialogButton::No);
    EXPECT_FALSE(pk::dialogs().confirmYesNo("Frage?"));
    EXPECT_TRUE(pk::dialogs().confirmYesNo("Noch eine?"));  // empty queue: first button
    pk::dialogs().warning("Achtung");
    ASSERT_EQ(scripted.shown.size(), 3u);
    EXPECT_EQ(scripted.shown[2].kind, pk::MessageKind::Warning);
    EXPECT_EQ(scripted.texts()[2], "Achtung");
    scripted.inputs.push_back("neu");
    EXPECT_EQ(pk::dialogs().input({"Titel", "Name:", ""}), "neu");
    EXPECT_EQ(pk::dialogs().input({"Titel", "Name:", ""}), std::nullopt);
}

}  // namespace
