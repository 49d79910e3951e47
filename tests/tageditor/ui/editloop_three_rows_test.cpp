// The edit loop over three rows of a real result grid with the real editor: "Nächste" to the
// end and past it, and "Ok" handing groups and rating to the other marked rows, merged or
// overwritten; the grid's columns and the index rows follow the files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "app/ui/tageditor_host.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "tageditor_ui_fixture.h"
#include "tests/search/search_test_util.h"

namespace {

using namespace tageditorui;

// Three files from two samples, each listed in an index with meta values that differ from the
// file's own tags. The index row for the first file carries rating 2 and the row for the second
// carries group "Alt". That way a later check can tell whether a row was read again from its file.
class TageditorThreeRows : public ::testing::Test {
  protected:
    void SetUp() override {
        pk::initfiletypes("", "", "");
        ASSERT_TRUE(searchtest::buildIndex(index, dir.path(), "drei",
                                           {{"eins", files[0], {{pk::msf_rating, "2"}}},
                                            {"zwei", files[1], {{pk::msf_groups, "Alt"}}},
                                            {"drei", files[2], {}}}));
        // Grid row i is a hit pointing at index row i through the index's column 0 cell.
        for (int32_t row = 0; row < 3; ++row)
            grid.addhit(row, index.getcell(0, row));
        grid.removetrailingempty();
        hooks.stopInfo = [] {};
        hooks.startInfo = [] {};
        // The groups hook returns the fixture's list on every call, and addGroup appends to it, so
        // the test sees exactly which groups the editor added.
        hooks.groups = [&] { return groups; };
        hooks.addGroup = [&](const std::string& name) { groups.push_back(name); };
    }

    // Reads one subfield of the meta data the grid gets for a row, that is what the index
    // currently holds, not the file.
    std::string meta(int32_t row, uint8_t field) {
        return pk::TDbDynGrid::getsubfield(grid.lesedaten(pk::ld_meta, row), field);
    }

    searchtest::TempDir dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    // Members are built in declaration order. The temporary directory exists before the copies are
    // made, and the index exists before the grid that is built from it. Rows 0 and 2 share one
    // sample file, row 1 uses the other.
    const std::string files[3] = {fixture(dir, "id3v1/mutagen_v1.mp3", "Eins.mp3"),
                                  fixture(dir, "tageditor/Artist - Song - Live.mp3", "Zwei.mp3"),
                                  fixture(dir, "id3v1/mutagen_v1.mp3", "Drei.mp3")};
    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid grid{index};
    std::vector<std::string> groups{"Alt"};
    pk::TTageditorHost::RHooks hooks;
};

TEST_F(TageditorThreeRows, NextWalksToTheLastRowAndStaysThere) {
    pk::TTageditorHost host(grid, hooks);
    pk::TTageditor& editor = host.window();
    std::vector<QString> positions;
    std::vector<QString> names;
    // The outer lambda's title and button die when step returns, so the inner closure copies them.
    // The vectors and the editor are captured by reference.
    const auto step = [&](const char* title, const char* button) {
        return [&, title, button] {
            positions.push_back(editor.findChild<QLabel*>(QStringLiteral("lblPosition"))->text());
            names.push_back(editor.findChild<QLineEdit*>(QStringLiteral("edDateiname"))->text());
            // An empty title means this step leaves the tag untouched and only presses its button.
            if (*title != '\0')
                typeInto(page(editor, "tsTag"), QStringLiteral("Titel"), QString::fromUtf8(title));
            EXPECT_TRUE(pktest::pressButton(&editor, QString::fromUtf8(button)));
        };
    };
    // The third "Nächste" is pressed on the last row. The fourth step still sees "3/3" and the
    // third file, so the loop does not run past the end, and "Ok" then ends it.
    UserScript user(editor, {step("Erster", "Nächste"), step("Zweiter", "Nächste"),
                             step("Dritter", "Nächste"), step("", "Ok")});
    int32_t current = 0;
    host.editloop(current);
    EXPECT_TRUE(user.done());
    // The loop leaves current on the last row it showed.
    EXPECT_EQ(current, 2);
    EXPECT_EQ(positions, (std::vector<QString>{"1/3", "2/3", "3/3", "3/3"}));
    const auto name = [&](int i) { return QString::fromStdString(files[i]); };
    EXPECT_EQ(names, (std::vector<QString>{name(0), name(1), name(2), name(2)}));
    // The message after << is only built when the expectation fails, so front() is not reached
    // while no dialog was shown.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    // Unmarked rows begin with two spaces where marked rows show "×". The artist comes from the
    // file and the title from what was typed.
    EXPECT_EQ(grid.grid().getcell(pk::kRgColText, 0), "  Ärzte - Erster");
    EXPECT_EQ(grid.grid().getcell(pk::kRgColText, 1), "  Sänger - Zweiter");
    EXPECT_EQ(grid.grid().getcell(pk::kRgColText, 2), "  Ärzte - Dritter");
    // No rename happened, so every index path still names its copied file.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(index.getcell(pk::kMiColPath, i), files[i]);
    // The title typed on the last row is saved, although "Nächste" was pressed there before "Ok".
    EXPECT_EQ(richTags(files[2]).Title, "Dritter");
}

// One run of the apply test: the answer to the merge question and the expected values per row, as
// "groups rating".
struct ApplyCase {
    bool merge;
    std::vector<std::string> rows;     // groups and rating of each file afterwards
    std::vector<std::string> indexed;  // the same in the index rows (no rating: empty)
    std::vector<std::string> stars;    // the rating in the grid's information column
};

// Reuses the three-row setup with a parameter per run.
class TageditorApply : public TageditorThreeRows,
                       public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(TageditorApply, OkHandsGroupsAndRatingToTheOtherMarkedRows) {
    const ApplyCase& c = GetParam();
    // The first Yes accepts handing the values to the marked rows. The second answer chooses merge
    // (Yes) or overwrite (No).
    dialogs.answers = {pk::DialogButton::Yes,
                       c.merge ? pk::DialogButton::Yes : pk::DialogButton::No};
    // Marks rows 0 to 2, all three, which is why the first dialog speaks of 3 files.
    grid.markrows(0, 2, false);
    pk::TTageditorHost host(grid, hooks);
    pk::TTageditor& editor = host.window();
    UserScript user(editor, {[&] {
                        auto* choice = editor.findChild<QComboBox*>(QStringLiteral("cbGruppe"));
                        // Types a new group "Neu" into the choice and adds it, which must call the
                        // addGroup hook once.
                        choice->setCurrentText(QStringLiteral("Neu"));
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("hinzuf.")));
                        auto* on = editor.findChild<QCheckBox*>(QStringLiteral("cbWertung"));
                        // Clicked only when off, so a box that is already on is not switched off.
                        if (!on->isChecked())
                            on->click();
                        auto* scale = editor.findChild<QSlider*>(QStringLiteral("tbWertung"));
                        // Home and then two steps right give the rating stored as 3 in the edited
                        // row 0.
                        QTest::keyClick(scale, Qt::Key_Home);
                        QTest::keyClick(scale, Qt::Key_Right);
                        QTest::keyClick(scale, Qt::Key_Right);
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Ok")));
                    }});
    int32_t current = 0;
    host.editloop(current);
    EXPECT_TRUE(user.done());
    EXPECT_EQ(current, 2);  // the loop ends on the last marked row
    // Exactly two questions were shown: whether to hand the values on, and whether to merge.
    ASSERT_EQ(dialogs.texts().size(), 2u);
    EXPECT_EQ(dialogs.texts()[0],
              "Sie haben 3 Dateien markiert, wollen Sie die Bewertung/Gruppe für diese Dateien "
              "übernehmen?");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const pk::RAdvancedTags tags = richTags(files[i]);
        // A rating of 0 is written as "0" here, while the index leaves it empty.
        EXPECT_EQ(tags.v_groups + " " + std::to_string(tags.v_rating), c.rows[i]);
        // The index row was read again from the file; the grid row keeps its mark.
        EXPECT_EQ(meta(i, pk::msf_groups) + " " + meta(i, pk::msf_rating), c.indexed[i]);
        // All rows are marked and show "×". No title was typed, so each row keeps its file's own
        // artist and title.
        EXPECT_EQ(grid.grid().getcell(pk::kRgColText, i),
                  i == 1 ? "×Sänger - Lied" : "×Ärzte - Größe");
        // The info column is type, duration, stars and groups, joined by "¿". Each rating point
        // adds "* ", so 3 gives "* * * ", and no rating shows "unbew.".
        EXPECT_EQ(grid.grid().getcell(pk::kRgColInfo, i), "MP3¿00:00¿" + c.stars[i] + "¿Neu");
    }
    // The group is registered once, although it reaches three rows.
    EXPECT_EQ(groups, (std::vector<std::string>{"Alt", "Neu"}));
}

// Row 0 is edited by hand; rows 1 (rating 5 in its file) and 2 (none) get the values.
INSTANTIATE_TEST_SUITE_P(MergeAndOverwrite, TageditorApply,
                         ::testing::Values(ApplyCase{true,
                                                     {"Neu 3", "Neu 5", "Neu 3"},
                                                     {"Neu 3", "Neu 5", "Neu 3"},
                                                     {"* * * ", "* * * * * ", "* * * "}},
                                           // Overwrite with groups switches the rating off.
                                           ApplyCase{false,
                                                     {"Neu 3", "Neu 0", "Neu 0"},
                                                     {"Neu 3", "Neu ", "Neu "},
                                                     {"* * * ", "unbew.", "unbew."}}));

}  // namespace
