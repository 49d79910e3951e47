// The key table of the result grid and the Shift/Ctrl mark rules over a real result grid.
#include "search/resultgrid/resultgrid_keys.h"

#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {
namespace {

using RC = ResultCommand;

// Each case gives the key (the third brace field is set on the Shift and capital cases, the fourth
// on Ctrl+C), whether Enter plays, whether the current row is blank, and the expected command.
TEST(ResultGridKeys, KeyTable) {
    struct Case {
        const char* name;
        RResultKey key;
        bool doppelklick;
        bool blank;
        RResultCommand expected;
    };
    const std::vector<Case> cases = {
        {"Enter plays", {ResultKey::enter, "\r"}, true, false, {RC::play, ""}},
        {"Enter appends without the setting",
         {ResultKey::enter, "\r"},
         false,
         false,
         {RC::appendPlaylist, ""}},
        {"Enter on the blank row still asks", {ResultKey::enter, ""}, true, true, {RC::play, ""}},
        {"#", {ResultKey::other, "#"}, true, false, {RC::appendPlaylist, ""}},
        {"+", {ResultKey::other, "+"}, true, false, {RC::toggleMark, ""}},
        {"+ on the blank row", {ResultKey::other, "+"}, true, true, {RC::none, ""}},
        {"<", {ResultKey::other, "<"}, true, false, {RC::appendPlayer1, ""}},
        {">", {ResultKey::other, ">"}, true, false, {RC::appendPlayer2, ""}},
        {"-", {ResultKey::other, "-"}, true, false, {RC::prelisten, ""}},
        {"Delete", {ResultKey::del, ""}, true, false, {RC::deleteFile, ""}},
        {"Shift+Down moves", {ResultKey::down, "", true}, true, false, {RC::none, ""}},
        {"Up moves", {ResultKey::up, ""}, true, false, {RC::none, ""}},
        {"letter", {ResultKey::other, "a"}, true, false, {RC::searchChar, "a"}},
        {"capital", {ResultKey::other, "Z", true}, true, false, {RC::searchChar, "Z"}},
        {"digit", {ResultKey::other, "7"}, true, true, {RC::searchChar, "7"}},
        {"umlaut", {ResultKey::other, "Ü"}, true, false, {RC::searchChar, "Ü"}},
        {"sharp s", {ResultKey::other, "ß"}, true, false, {RC::searchChar, "ß"}},
        {"other accent", {ResultKey::other, "é"}, true, false, {RC::focusSearch, ""}},
        {"blank", {ResultKey::other, " "}, true, false, {RC::focusSearch, ""}},
        {"quote", {ResultKey::other, "\""}, true, false, {RC::focusSearch, ""}},
        {"Escape", {ResultKey::other, "\x1B"}, true, false, {RC::focusSearch, ""}},
        {"key that types nothing", {ResultKey::other, ""}, true, false, {RC::none, ""}},
        {"Ctrl+C is a shortcut",
         {ResultKey::other, "\x03", false, true},
         true,
         false,
         {RC::none, ""}},
    };
    // The case name is streamed into the failure message so a failing entry of the table can be
    // found.
    for (const Case& c : cases) {
        EXPECT_EQ(resultgridcommand(c.key, c.doppelklick, c.blank), c.expected) << c.name;
    }
    // A double click follows the same setting as Enter: play when set, append to the playlist
    // otherwise.
    EXPECT_EQ(doubleclickcommand(true), RC::play);
    EXPECT_EQ(doubleclickcommand(false), RC::appendPlaylist);
}

// All 128 single bytes are tried: digits, capitals and small letters give 10+26+26=62, and the
// seven German characters make 69.
TEST(ResultGridKeys, SignificantCharactersAreExactlyTheSixtyNine) {
    int count = 0;
    for (int c = 0; c < 128; ++c) {
        count += issignificantchar(std::string(1, static_cast<char>(c))) ? 1 : 0;
    }
    for (std::string_view u : {"Ä", "Ö", "Ü", "ß", "ä", "ö", "ü"}) {
        EXPECT_TRUE(issignificantchar(u)) << u;
        ++count;
    }
    EXPECT_EQ(count, 69);
    // "×" and "¿" are two-byte characters like the umlauts, "\xC3" is a lone lead byte, and "1 "
    // has a second character, so none of them counts.
    for (std::string_view no : {"", "ab", "é", "¿", "×", "\xC3", "1 "}) {
        EXPECT_FALSE(issignificantchar(no)) << no;
    }
}

// Seven hits plus the trailing blank row make eight rows, so marks() always returns eight
// characters.
class ResultGridSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int64_t r = 0; r < 7; ++r) {
            result.addhit(r, "Titel " + std::to_string(r));
        }
        // the trailing blank row stays: row 7
    }
    // Renders 'x' for a marked row and '.' for any other, row by row.
    std::string marks() const {
        std::string out;
        for (int32_t r = 0; r < result.rowcount(); ++r) {
            out += result.ismarked(r) ? 'x' : '.';
        }
        return out;
    }

    // The dialogs are scoped to the fixture so any message the selection shows is recorded and can
    // be checked.
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    TDbDynGrid index{"Backupgrid"};
    // result refers to index and selection to result; members are built in declaration order, so
    // this order must stay.
    TResultGrid result{index};
    TResultGridSelection selection{result};
};

// A plain press at 5 sets the anchor; Shift at 2 marks 2..5 and moves the anchor to 2. The arrow
// path marks the same four rows.
TEST_F(ResultGridSelection, ShiftRangeBackwardsMarksTheSameRowsAsForwards) {
    selection.mousepress(5, false, false);
    selection.mousepress(2, true, false);
    EXPECT_EQ(marks(), "..xxxx..");
    EXPECT_EQ(selection.anchor(), 2);

    result.unmarkall();
    selection.arrowrelease(2, false);
    selection.arrowrelease(5, true);
    EXPECT_EQ(marks(), "..xxxx..");
}

// Ctrl marks 3; Shift at 1 marks 1..3 and leaves 3 marked; Ctrl at 2 clears only 2.
TEST_F(ResultGridSelection, ShiftNeverUnmarksAndCtrlToggles) {
    selection.mousepress(3, false, true);
    EXPECT_EQ(marks(), "...x....");
    selection.mousepress(1, true, false);  // range 1..3 over a marked row
    EXPECT_EQ(marks(), ".xxx....");
    selection.mousepress(2, false, true);
    EXPECT_EQ(marks(), ".x.x....");
    selection.arrowrelease(4, false);  // plain arrows only move the anchor
    EXPECT_EQ(marks(), ".x.x....");
    EXPECT_EQ(selection.anchor(), 4);
}

// Blank rows are never marked: the range 6..7 marks only row 6.
TEST_F(ResultGridSelection, BlankRowsAndMissingAnchorMarkNothing) {
    selection.togglemark(7);  // "+" on the trailing blank row
    EXPECT_EQ(marks(), "........");
    selection.mousepress(7, true, true);
    selection.mousepress(6, true, false);  // range 6..7: only row 6
    EXPECT_EQ(marks(), "......x.");

    // A new selection on the same grid has no anchor, so Shift with an arrow marks nothing and
    // shows no message.
    TResultGridSelection fresh{result};
    fresh.arrowrelease(1, true);  // no anchor yet
    EXPECT_EQ(marks(), "......x.");
    EXPECT_TRUE(dialogs.texts().empty());
}

}  // namespace
}  // namespace pk
