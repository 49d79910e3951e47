/*
 * Builds a small three-row index on disk and fills a result grid with one hit for each index row.
 * It then puts a model over that grid and shows a view over the model, all under default settings.
 * SetUp keeps this order because the model wraps the filled grid and the view wraps the model.
 * TearDown frees them in reverse and then restores the settings saved before the test. The helpers
 * read a cell as accessibility tools see it and find a row's point on screen.
 */
#pragma once
// A small real index, a result grid over it, and the grid's model and view on screen.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <fstream>
#include <memory>

#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/resultgrid_view.h"
#include "settings/konfig.h"
#include "tests/search/search_test_util.h"

namespace gridtest {

class ResultGridUi : public searchtest::SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        saved_ = pk::konfig();
        // Every test starts from default settings, whatever an earlier test left behind.
        setKonfig([](pk::RKonfig& k) { k = pk::RKonfig{}; });
        ASSERT_TRUE(searchtest::buildIndex(index, dir.path(), "ui", rows()));
        for (int64_t r = 0; r < 3; ++r) {
            result.addhit(r, index.getcell(0, r));
        }
        // Drops the blank row the grid keeps after its last hit, so the model starts with exactly
        // three rows.
        result.removetrailingempty();
        // Only eins gets a real file on disk, so tests can tell a row with an existing file from
        // one whose file is missing.
        std::ofstream(dir.path() + "eins.mp3") << "x";
        model = std::make_unique<pk::TResultGridModel>(result);
        model->applySettings(pk::konfig());
        view = std::make_unique<pk::TResultGridView>(*model);
        view->resize(600, 300);
        view->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        view.reset();
        model.reset();
        setKonfig([this](pk::RKonfig& k) { k = saved_; });
    }

    // The settings as the user-interface thread and the snapshots of other threads see them.
    static void setKonfig(const std::function<void(pk::RKonfig&)>& change) {
        pk::konfigUpdate(change);
    }

    std::vector<searchtest::Row> rows() const {
        return {{"eins",
                 dir.path() + "eins.mp3",
                 {{pk::msf_duration, "03:25"}, {pk::msf_rating, "3"}, {pk::msf_groups, "Rock"}}},
                {"zwei", dir.path() + "zwei.flac", {{pk::msf_duration, "04:00"}}},
                {"drei", dir.path() + "drei.mp3", {{pk::msf_duration, "00:59"}}}};
    }

    // The text a screen reader gets for a cell of the grid.
    QString cellText(int row, int col) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view.get());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, col);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    QPoint cellCenter(int row) const { return view->visualRect(model->index(row, 0)).center(); }

    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid result{index};
    std::unique_ptr<pk::TResultGridModel> model;
    std::unique_ptr<pk::TResultGridView> view;

  private:
    pk::RKonfig saved_;
};

}  // namespace gridtest
