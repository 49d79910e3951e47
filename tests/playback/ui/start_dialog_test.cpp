// The two-player start dialog: its texts, and every way of closing it asks to give up.
#include "playback/ui/start_dialog_qt.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace pk {
namespace {

TEST(StartDialog, ShowsItsTextsAndAnyUserCloseRequestsTheAbort) {
    TStartDialogQt dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Playerstart für DJ-Betrieb");
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_EQ(texts, (QStringList{"Bitte warten Sie während die Player gestartet werden!",
                                  "(Dialog schließt automatisch)",
                                  "ACHTUNG: Die beiden Player liegen ggf. übereinander!"}));
    EXPECT_FALSE(dialog.abortRequested());

    auto* abort = dialog.findChild<QPushButton*>(QStringLiteral("btnabbruch"));
    ASSERT_NE(abort, nullptr);
    EXPECT_EQ(abort->text().toStdString(), "Abbruch");
    QTest::mouseClick(abort, Qt::LeftButton);
    EXPECT_TRUE(dialog.abortRequested());
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();  // a new start clears the request
    EXPECT_FALSE(dialog.abortRequested());
    dialog.QDialog::close();  // the window's close button
    EXPECT_TRUE(dialog.abortRequested());

    dialog.show();
    dialog.close();  // closed by the start itself once both decks are there
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.abortRequested());
}

}  // namespace
}  // namespace pk
