// The result grid's model: the grid's own cells through accessibility, marks, the hidden
// reference, sub-columns, the highlight row, and suspending while another thread fills it.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <thread>

#include "result_fixture.h"

namespace gridtest {
namespace {

using pk::kRgColInfo;
using pk::kRgColText;

TEST_F(ResultGridUi, CellsAreTheGridsOwnAndTheReferenceStaysHidden) {
    // The tester checks the model's structure and every signal it sends for the rest of the test,
    // reporting breaches as warnings instead of aborting.
    QAbstractItemModelTester tester(model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(view->objectName(), "main_ergebnisgrid");
    EXPECT_EQ(view->accessibleName(), "Suchergebnis");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 3);
    EXPECT_EQ(table->tableInterface()->columnCount(), 2);  // no reference column
    // Unmarked titles carry two leading spaces; the mark sign takes their place, as the checks
    // below show.
    EXPECT_EQ(cellText(0, 0), "  eins");
    EXPECT_EQ(cellText(2, 0), "  drei");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Titel");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Zusatzinfo");

    // The model reads the grid in place: a changed cell shows at once.
    result.grid().setcell(kRgColInfo, 1, "neu");
    EXPECT_EQ(cellText(1, 1), "neu");

    // Marking rows 0 and 1 changes the start of their title text and adds an accessible
    // description, both read straight from the grid.
    result.markrows(0, 1, false);
    EXPECT_EQ(cellText(0, 0), "×eins");
    EXPECT_EQ(cellText(1, 0), "×zwei");
    EXPECT_EQ(model->data(model->index(0, 0), Qt::AccessibleDescriptionRole), "markiert");
    result.unmarkall();
    EXPECT_EQ(cellText(0, 0), "  eins");

    // Rows the grid gains and loses reach the model (and the tester checks the signals).
    result.grid().setrowcount(4);  // a trailing row, as during a search
    result.addhit(7, "sieben");
    // Four grid rows, then the hit fills row 3 and a new blank trailing row 4 follows, so the
    // model has five rows.
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(cellText(3, 0), "  sieben");
    result.clear();
    // Clearing leaves one blank row rather than an empty model.
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(cellText(0, 0), "");
}

TEST_F(ResultGridUi, InformationIsOneTextJoinedByCommaAlsoInSubColumnMode) {
    // The stored information separates its four fields with a separator; the model shows them as
    // one text split by commas.
    const std::string info =
        "MP3\xC2\xBF"
        "03:25\xC2\xBF* * * \xC2\xBFRock";
    result.grid().setcell(kRgColInfo, 0, info);
    EXPECT_EQ(cellText(0, 1), "MP3, 03:25, * * * , Rock");
    EXPECT_FALSE(model->subcolumnmode());

    // The first field takes the given width 30; the empty, unreadable and missing entries end up
    // with the widths 35, 45 and 60 that the checks below expect.
    setKonfig([](pk::RKonfig& k) {
        k.AlsEigeneSpalte = 2;
        k.zinfauswahl = "12HF";
        k.zinfbreiten = "30,,x";
    });
    model->applySettings(pk::konfig());
    ASSERT_TRUE(model->subcolumnmode());
    EXPECT_EQ(cellText(0, 1), "MP3, 03:25, * * * , Rock");
    const std::vector<pk::RSubCell> cells = model->subcells(model->index(0, 1));
    ASSERT_EQ(cells.size(), 4u);
    // Each left edge is the previous left plus its width plus 5: 2+30+5=37, 37+35+5=77,
    // 77+45+5=127.
    const std::vector<std::pair<int, int>> places = {{2, 30}, {37, 35}, {77, 45}, {127, 60}};
    for (size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(std::make_pair(cells[k].left, cells[k].width), places[k]) << k;
    }
    EXPECT_EQ(cells[3].text, "Rock");
    EXPECT_FALSE(view->grab().isNull());  // the delegate draws the sub-columns
}

TEST_F(ResultGridUi, HighlightRowIsDrawnBoldToggledOnAHighlightedBackground) {
    setKonfig([](pk::RKonfig& k) { k.listegrossdrucken = true; });
    model->applySettings(pk::konfig());
    QFont base;
    base.setPointSize(10);
    view->applyListFont(base);
    const QFont plain = model->data(model->index(0, 0), Qt::FontRole).value<QFont>();
    // Large print raises the 10-point base font by one point, to 11.
    EXPECT_EQ(plain.pointSize(), 11);
    EXPECT_FALSE(plain.bold());
    // Row height is taken from the enlarged font through the shared height function.
    EXPECT_EQ(view->verticalHeader()->defaultSectionSize(), pk::resultrowheight(plain));

    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    result.grid().sethighlightrow(1);
    // Setting the highlight row must reach the view as dataChanged, or the bold row would not be
    // repainted.
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(model->data(model->index(1, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(model->data(model->index(1, 1), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::BackgroundRole).isValid());

    setKonfig([](pk::RKonfig& k) { k.listefettdrucken = true; });
    model->applySettings(pk::konfig());
    view->applyListFont(base);
    // With bold print on, bold is toggled: ordinary rows turn bold and the highlight row turns
    // plain.
    EXPECT_TRUE(model->data(model->index(0, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model->data(model->index(1, 0), Qt::FontRole).value<QFont>().bold());
}

TEST_F(ResultGridUi, SuspendedModelReadsNothingWhileAnotherThreadFillsTheGrid) {
    QAbstractItemModelTester tester(model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    // While suspended the model reports zero rows, so the view reads nothing while another thread
    // rewrites the grid.
    model->suspend();
    EXPECT_EQ(model->rowCount(), 0);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    std::thread walk([this] {
        result.clear();
        // r % 3 reuses the three index rows as references, so 2000 hits produce many insertions
        // that must all stay silent.
        for (int64_t r = 0; r < 2000; ++r) {
            result.addhit(r % 3, "Treffer " + std::to_string(r));
        }
        result.removetrailingempty();
    });
    walk.join();
    QApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(inserted.count() + changed.count() + resets.count(), 0);

    // Resuming sends exactly one reset; after it all 2000 rows show and both the view and the grid
    // are back at row 0.
    model->resume();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model->rowCount(), 2000);
    EXPECT_EQ(cellText(1999, 0), "  Treffer 1999");
    EXPECT_EQ(view->currentRow(), 0);
    EXPECT_EQ(result.grid().row(), 0);
}

TEST_F(ResultGridUi, ChangesFromAnotherThreadArriveQueued) {
    QAbstractItemModelTester tester(model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    std::thread other([this] {
        result.grid().setrowcount(4);
        result.addhit(5, "fünf");
    });
    other.join();
    EXPECT_EQ(model->rowCount(), 3);  // not yet: no model signal may leave another thread
    // Processing events delivers the queued change, giving five rows: row 3 holds the hit and row
    // 4 is the blank trailing row.
    QApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(cellText(3, 0), "  fünf");
}

}  // namespace
}  // namespace gridtest
