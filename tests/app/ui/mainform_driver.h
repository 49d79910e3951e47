#pragma once
// The main window as the tests start and drive it: the program's windows over a data folder in
// a temporary folder, and the search input, the hit count and the grid's cells reached the way a
// user and a screen reader reach them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ui/mainform.h"
#include "app/ui/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "search/ui/resultgrid_view.h"
#include "tests/platform_os/temp_folder.h"
#include "tests/support/accessible.h"

namespace pktest {

class MainformTest : public ::testing::Test {
  protected:
    TempFolder dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    pk::RStartupInput input;
    std::unique_ptr<pk::TMainform> form;
    std::unique_ptr<pk::TProgramWindows> windows;

    MainformTest() {
        std::filesystem::create_directories(dir.sub("run"));
        std::filesystem::permissions(dir.sub("run"), std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", dir.sub("run").c_str(), 1);  // its bus windows stay private
        // The per-user base exists, as a home folder does; the data folder below it may not.
        std::filesystem::create_directories(dir.sub("appdata"));
        input.executablePath = dir.sub("bin/Plattenkiste");
        input.bases = {dir.sub("appdata"), ""};
    }
    ~MainformTest() override { closeProgram(); }

    // The data folder the program takes (made by the start when missing).
    std::string dataPath() const { return dir.sub("appdata/Plattenkiste"); }

    // Creates the main window and the program's windows over the data folder, as a start of
    // the program does, and waits for the start timer and the first search.
    void startProgram() {
        form = std::make_unique<pk::TMainform>();
        ASSERT_TRUE(form->FormCreate(input));
        windows = std::make_unique<pk::TProgramWindows>();
        form->attachWindows(windows.get());
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->startup().state().FbStartExecuted; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, 5000));
    }
    // The close sequence of the program (it saves the settings), then the windows go.
    void closeProgram() {
        if (form)
            form->close();
        form.reset();
        windows.reset();
    }

    QWidget* control(QAccessible::Role role, const char* name) {
        QAccessibleInterface* node = findAccessible(form.get(), role, QString::fromUtf8(name));
        return node ? qobject_cast<QWidget*>(node->object()) : nullptr;
    }
    // A combo box by its name, its text is its value; its caption labels it too.
    QComboBox* comboLabelled(const char* name) {
        auto* box = qobject_cast<QComboBox*>(control(QAccessible::ComboBox, name));
        QAccessibleInterface* label =
            findAccessible(form.get(), QAccessible::StaticText, QString::fromUtf8(name));
        if (!box || !label)
            return nullptr;
        for (const auto& [other, relation] : label->relations(QAccessible::Labelled)) {
            if (other->object() == box)
                return box;
        }
        return nullptr;
    }
    QString hits() {
        QAccessibleInterface* node =
            findAccessible(form.get(), QAccessible::StaticText, QStringLiteral("Treffer"));
        return node ? node->text(QAccessible::Value).isEmpty()
                          ? qobject_cast<QLabel*>(node->object())->text()
                          : node->text(QAccessible::Value)
                    : QStringLiteral("<none>");
    }
    QString cell(int row, int col) {
        QAccessibleInterface* table =
            findAccessible(form.get(), QAccessible::Table, QStringLiteral("Suchergebnis"));
        if (!table || !table->tableInterface())
            return QStringLiteral("<no table>");
        QAccessibleInterface* c = table->tableInterface()->cellAt(row, col);
        return c ? c->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    // The first column of the grid's rows, read from its model (the offscreen platform has no
    // accessibility bridge to tell cached cells about a model reset).
    QStringList gridTitles() {
        QStringList titles;
        QAbstractItemModel* model = form->resultView()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            titles << model->index(r, 0).data().toString();
        return titles;
    }
    // Types a term into the search input and presses Enter, as a user does.
    void search(const char* term) {
        QComboBox* box = comboLabelled("Suchbegriff");
        ASSERT_NE(box, nullptr);
        box->setCurrentText(QString());
        box->setFocus();
        QTest::keyClicks(box->lineEdit(), QString::fromUtf8(term));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, 10000));
    }
};

}  // namespace pktest
