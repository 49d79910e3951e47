#include "platform/ui/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// Clicks the button with `caption` on the message box that opens next; records its text.
void clickWhenShown(const QString& caption, QString& seenText, QString& seenTitle) {
    // The 50 ms timer fires inside the box's own modal loop, after the blocking call has opened
    // it; the captured references point at the test's locals, which outlive that call.
    QTimer::singleShot(50, [&seenText, &seenTitle, caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == caption)
                b->click();
        }
    });
}

TEST(QtDialogs, ShowsGermanButtonsAndReturnsTheChoice) {
    pk::QtDialogs dialogs("Plattenkiste");
    QString text, title;
    clickWhenShown("Nein", text, title);
    // The "\n\r" pair in the question shows as one line break in the box text.
    EXPECT_FALSE(dialogs.confirmYesNo("Erste Zeile\n\rZweite Zeile"));
    EXPECT_EQ(text, "Erste Zeile\nZweite Zeile");
    EXPECT_EQ(title, "Plattenkiste");

    clickWhenShown("OK", text, title);
    // The fourth field is the box title; clicking "OK" makes the call return DialogButton::Ok, not
    // Abort.
    EXPECT_EQ(dialogs.message({pk::MessageKind::Warning,
                               "Achtung",
                               {pk::DialogButton::Ok, pk::DialogButton::Abort},
                               "Konfiguration"}),
              pk::DialogButton::Ok);
    EXPECT_EQ(title, "Konfiguration");
}

}  // namespace
