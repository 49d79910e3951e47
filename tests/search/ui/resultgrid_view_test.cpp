// The result grid's view: keys and clicks reach the main window's signals, Ctrl/Shift mark,
// the column layout and the file a drag carries.
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>

#include "result_fixture.h"

namespace gridtest {
namespace {

using View = pk::TResultGridView;

// Sends the press and its release straight to the widget, so the outcome does not depend on which
// window has focus.
void press(QWidget* widget, int key, const QString& text,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

class ResultGridViewTest : public ResultGridUi {
  protected:
    // The names of the signals a key press emitted.
    std::vector<std::string> signalsOf(int key, const QString& text,
                                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        struct Watch {
            const char* name;
            std::unique_ptr<QSignalSpy> spy;
        };
        // Each watch pairs a spy with the name to record for every emission of its signal.
        std::vector<Watch> watches;
        auto watch = [&](const char* name, auto signal) {
            watches.push_back({name, std::make_unique<QSignalSpy>(view.get(), signal)});
        };
        watch("play", &View::playRequested);
        watch("append", &View::appendPlaylistRequested);
        watch("mark", &View::markToggleRequested);
        watch("player1", &View::appendPlayer1Requested);
        watch("player2", &View::appendPlayer2Requested);
        watch("prelisten", &View::prelistenRequested);
        watch("delete", &View::deleteFileRequested);
        watch("search", &View::searchTextTyped);
        watch("focus", &View::searchFocusWanted);
        press(view.get(), key, text, modifiers);
        // Names come in watch order, once per emission, so a doubled signal or an unexpected extra
        // one makes the vector differ from the expected list.
        std::vector<std::string> fired;
        for (const Watch& w : watches) {
            for (int i = 0; i < w.spy->count(); ++i) {
                fired.push_back(w.name);
            }
        }
        return fired;
    }
    // One character per result row, 'x' for marked and '.' for unmarked, so "x.x" means rows 0 and
    // 2 are marked.
    std::string marks() const {
        std::string out;
        for (int32_t r = 0; r < result.rowcount(); ++r) {
            out += result.ismarked(r) ? 'x' : '.';
        }
        return out;
    }
};

TEST_F(ResultGridViewTest, KeysReachTheirSignals) {
    struct Case {
        int key;
        QString text;
        bool doppelklick;
        std::vector<std::string> expected;
    };
    // Return with the double-click setting on plays, while Enter with it off appends; letters,
    // umlauts included, go to the search text, and F5 fires none of the watched signals.
    const std::vector<Case> cases = {
        {Qt::Key_NumberSign, "#", true, {"append"}}, {Qt::Key_Plus, "+", true, {"mark"}},
        {Qt::Key_Less, "<", true, {"player1"}},      {Qt::Key_Greater, ">", true, {"player2"}},
        {Qt::Key_Minus, "-", true, {"prelisten"}},   {Qt::Key_Delete, "\x7F", true, {"delete"}},
        {Qt::Key_Return, "\r", true, {"play"}},      {Qt::Key_Enter, "\r", false, {"append"}},
        {Qt::Key_A, "a", true, {"search"}},          {Qt::Key_Adiaeresis, "ä", true, {"search"}},
        {Qt::Key_Space, " ", true, {"focus"}},       {Qt::Key_F5, "", true, {}},
    };
    // A hit row is made current before any key is pressed.
    view->setCurrentIndex(model->index(1, 0));
    for (const Case& c : cases) {
        // The setting is changed before each key, without applySettings, so the view must read it
        // when the key arrives.
        setKonfig([&c](pk::RKonfig& k) { k.DOPPELKLICKMP3STARTEN = c.doppelklick; });
        EXPECT_EQ(signalsOf(c.key, c.text), c.expected) << c.text.toStdString();
    }
    QSignalSpy typed(view.get(), &View::searchTextTyped);
    // A shifted umlaut arrives as the typed capital letter, not as the key code.
    press(view.get(), Qt::Key_Odiaeresis, "Ö", Qt::ShiftModifier);
    ASSERT_EQ(typed.count(), 1);
    EXPECT_EQ(typed.at(0).at(0).toString(), "Ö");
    EXPECT_EQ(view->currentRow(), 1);  // typed letters do not move the grid
}

TEST_F(ResultGridViewTest, PlusOnTheTrailingBlankRowDoesNothing) {
    result.grid().setrowcount(4);
    result.addhit(3, "vier");  // leaves a trailing blank row 4
    view->setCurrentIndex(model->index(4, 0));
    // On the blank trailing row the mark key fires nothing; on the hit just above it, it fires
    // once.
    EXPECT_TRUE(signalsOf(Qt::Key_Plus, "+").empty());
    view->setCurrentIndex(model->index(3, 0));
    EXPECT_EQ(signalsOf(Qt::Key_Plus, "+"), std::vector<std::string>{"mark"});
}

TEST_F(ResultGridViewTest, CtrlAndShiftClicksMarkAndArrowsMoveTheAnchor) {
    QWidget* area = view->viewport();
    // A plain click sets the anchor at row 2.
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, cellCenter(2));
    EXPECT_EQ(view->selection().anchor(), 2);
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, cellCenter(0));
    // Shift-click marks the whole range from anchor 2 to row 0, so all three rows are marked.
    EXPECT_EQ(marks(), "xxx");
    QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, cellCenter(1));
    // Ctrl-click toggles only row 1's mark and makes that row current.
    EXPECT_EQ(marks(), "x.x");
    EXPECT_EQ(view->currentRow(), 1);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);  // Ctrl does not deselect
    // Row 1 shows as unmarked again: two spaces and no mark sign.
    EXPECT_EQ(cellText(1, 0), "  zwei");

    result.unmarkall();
    view->setCurrentIndex(model->index(2, 0));
    press(view.get(), Qt::Key_Up, "");  // anchor 1
    // Shift+Up from row 1 marks the old row and the new row 0, and the anchor moves to 0.
    press(view.get(), Qt::Key_Up, "", Qt::ShiftModifier);
    EXPECT_EQ(marks(), "xx.");
    EXPECT_EQ(view->selection().anchor(), 0);
}

TEST_F(ResultGridViewTest, ClicksDoubleClicksAndTheContextMenu) {
    QWidget* area = view->viewport();
    QSignalSpy clicked(view.get(), &View::gridClicked);
    QSignalSpy play(view.get(), &View::playRequested);
    QSignalSpy append(view.get(), &View::appendPlaylistRequested);
    QSignalSpy menu(view.get(), &View::contextMenuWanted);

    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, cellCenter(1));
    ASSERT_EQ(clicked.count(), 1);
    // gridClicked carries the clicked row as its first argument.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);

    // With the default double-click setting on, a double-click plays its row and makes it current.
    QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, cellCenter(2));
    EXPECT_EQ(play.count(), 1);
    EXPECT_EQ(view->currentRow(), 2);
    setKonfig([](pk::RKonfig& k) { k.DOPPELKLICKMP3STARTEN = false; });
    QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, cellCenter(0));
    // With the setting off, a double-click appends instead, so play stays at one emission.
    EXPECT_EQ(play.count(), 1);
    EXPECT_EQ(append.count(), 1);

    QContextMenuEvent event(QContextMenuEvent::Mouse, cellCenter(0),
                            area->mapToGlobal(QPoint(5, 6)));
    QApplication::sendEvent(area, &event);
    ASSERT_EQ(menu.count(), 1);
    // The signal carries the event's global position, not the point of the cell it hit.
    EXPECT_EQ(menu.at(0).at(0).toPoint(), area->mapToGlobal(QPoint(5, 6)));
}

TEST_F(ResultGridViewTest, ColumnLayoutFollowsTheSettings) {
    // Default layout: the information column is 200 wide, as Spaltenposition gives, and the title
    // column fills the rest of the viewport.
    const int width = view->viewport()->width();
    EXPECT_EQ(view->columnWidth(1), 200);  // Spaltenposition
    EXPECT_EQ(view->columnWidth(0), width - 200);
    setKonfig([](pk::RKonfig& k) { k.AlsEigeneSpalte = 0; });
    view->applyColumnLayout();
    // With AlsEigeneSpalte 0 the title takes the whole width and the information column shrinks to
    // 1 pixel.
    EXPECT_EQ(view->columnWidth(0), width);
    EXPECT_EQ(view->columnWidth(1), 1);
    setKonfig([](pk::RKonfig& k) {
        k.AlsEigeneSpalte = 1;
        k.Spaltenposition = 10000;
    });
    view->applyColumnLayout();
    // An information width beyond the viewport is held back, so the title column keeps 50 pixels.
    EXPECT_EQ(view->columnWidth(0), 50);
    EXPECT_EQ(view->columnWidth(1), width - 50);
    EXPECT_TRUE(view->horizontalHeader()->isHidden());
}

TEST_F(ResultGridViewTest, ADragCarriesTheRowsLocalFileOnly) {
    std::vector<int32_t> asked;
    // Records every row the view asks about, so the test can see which rows reach the path lookup.
    view->setDragFile([this, &asked](int32_t row) {
        asked.push_back(row);
        return result.lesedaten(pk::ld_pfad, row);
    });
    std::unique_ptr<QMimeData> data = view->fileDragData(0);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_EQ(data->urls()[0].toLocalFile().toStdString(), dir.path() + "eins.mp3");
    EXPECT_TRUE(data->hasFormat("text/uri-list"));
    EXPECT_EQ(view->fileDragData(1), nullptr);  // zwei.flac does not exist
    result.clear();
    EXPECT_EQ(view->fileDragData(0), nullptr);  // blank row: the path is not even asked for
    // Only rows 0 and 1 were looked up; the blank row left after clear is rejected before the
    // callback.
    EXPECT_EQ(asked, (std::vector<int32_t>{0, 1}));
    // A missing file shows no dialog; the drag simply carries nothing.
    EXPECT_TRUE(dialogs.texts().empty());
}

}  // namespace
}  // namespace gridtest
