// The information box: title, fixed-pitch text from the row, caret at the start, placement.
#include "search/ui/zinfviewer.h"

#include <QPlainTextEdit>

#include "result_fixture.h"

namespace gridtest {
namespace {

TEST_F(ResultGridUi, InformationBoxShowsTheRowAndKeepsItsPlacement) {
    std::vector<std::pair<int, int>> restored;
    int saved = 0;
    // The hooks record each size passed to restore and count the saves.
    pk::RZinfviewerPlacement placement{
        [&restored](QWidget&, int w, int h) { restored.emplace_back(w, h); },
        [&saved](const QWidget&) { ++saved; }};
    pk::Tzinfviewer box(result, placement);
    EXPECT_EQ(box.objectName(), "Tzinfviewer");
    // Restore runs once, in the constructor, with 580 by 400.
    EXPECT_EQ(restored, (std::vector<std::pair<int, int>>{{580, 400}}));
    EXPECT_TRUE(box.textArea().isReadOnly());
    EXPECT_TRUE(QFontInfo(box.textArea().font()).fixedPitch());

    box.showrow(0);
    EXPECT_EQ(box.windowTitle(), "Zusatzinformationen für eins");
    const QStringList lines = box.textArea().toPlainText().split('\n');
    ASSERT_GE(lines.size(), 9);
    // Each label is padded to 15 characters, for example "Dateiname" with 9 letters plus 6 spaces,
    // so the values line up in the fixed-pitch font.
    EXPECT_EQ(lines[0], "Dateiname      eins.mp3");
    EXPECT_EQ(lines[6], "Gruppe         Rock");
    EXPECT_EQ(lines[7], "Wertung        3 (***)");
    EXPECT_EQ(box.textArea().textCursor().position(), 0);

    result.clear();
    // With no rows left, the box shows its bare title and a hint instead of row data.
    box.fill(0);
    EXPECT_EQ(box.windowTitle(), "Zusatzinformationen");
    EXPECT_EQ(box.textArea().toPlainText(),
              "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!");
    box.close();
    // Closing saves the placement exactly once.
    EXPECT_EQ(saved, 1);
}

}  // namespace
}  // namespace gridtest
