// The memory information, the picture viewer, the notice and the clipboard choice: their
// texts, their buttons through the accessibility tree, and what each shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTimer>
#include <filesystem>

#include "app/ui/meldungsdialog.h"
#include "app/ui/memoryinfo.h"
#include "app/ui/picview.h"
#include "app/ui/zwischenablagewahl.h"
#include "tests/support/accessible.h"
#include "tests/support/temp_folder.h"

namespace {

using pktest::accessibleNames;
using pktest::pressButton;

// Reads the labels value0 to value4 in this order: resident, resident peak, virtual, virtual peak,
// threads.
QStringList valueTexts(const QWidget& window) {
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << window.findChild<QLabel*>(QStringLiteral("value%1").arg(i))->text();
    return texts;
}

TEST(Memoryinfo, ShowsTheFiguresAndRefreshesOnlyWhileShown) {
    int reads = 0;
    pk::RMemoryFigures figures;
    figures.residentKb = 13560;
    figures.residentPeakKb = 64560;
    figures.virtualKb = 1237808;
    // The virtual peak is never set, so the fourth value reads "nicht ermittelbar".
    figures.threads = 4;  // virtual peak unknown
    // The reader captures `figures` by reference, so a change made later shows on the next read,
    // and `reads` counts each call.
    pk::Tmemoryinfo window(nullptr, [&] {
        ++reads;
        return figures;
    });
    EXPECT_EQ(window.objectName(), "Tmemoryinfo");
    EXPECT_EQ(window.windowTitle(), "Speicherinformationen");
    // The figures are read at construction, before `show`. The values are grouped by three:
    // 1237808 becomes "1.237.808 kB".
    EXPECT_EQ(valueTexts(window),
              (QStringList{"13.560 kB", "64.560 kB", "1.237.808 kB", "nicht ermittelbar", "4"}));
    // The timer runs only while the window is visible.
    EXPECT_FALSE(window.refreshTimer().isActive());

    window.show();
    EXPECT_TRUE(window.refreshTimer().isActive());
    EXPECT_EQ(window.refreshTimer().interval(), 1000);
    figures.threads = 5;
    int before = reads;
    // Waits up to 5000 ms for at least one more read, with a timer interval of 1000 ms. Only then
    // is the thread count of 5 expected.
    QTest::qWaitFor([&] { return reads > before; }, 5000);  // the timer refreshes
    EXPECT_EQ(valueTexts(window)[4], "5");
    // Each figure is named by its label for accessibility tools.
    QStringList names = accessibleNames(&window, QAccessible::StaticText);
    EXPECT_TRUE(names.contains("Belegter Arbeitsspeicher:"));
    EXPECT_TRUE(names.contains("Threads:"));

    ASSERT_TRUE(pressButton(&window, "Schließen"));
    EXPECT_FALSE(window.isVisible());
    // Closing the window stops the timer as well as hiding it.
    EXPECT_FALSE(window.refreshTimer().isActive());
}

TEST(Memoryinfo, ShowsThisProcessByDefault) {
    // Without a reader, the window reads this process. Four values end in " kB" and the thread
    // count is at least 1.
    pk::Tmemoryinfo window;
    QStringList texts = valueTexts(window);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(texts[i].endsWith(" kB")) << texts[i].toStdString();
    EXPECT_GE(texts[4].toInt(), 1);
}

struct PicviewTest : ::testing::Test {
    pk::testing::TempFolder folder;
    pk::Tpicview view;

    // The picture label is found by its object name "picture".
    QLabel* picture() { return view.findChild<QLabel*>(QStringLiteral("picture")); }
};

TEST_F(PicviewTest, ShowsThePictureScaledWithItsProportions) {
    // A name with a space and non-ASCII letters checks that the title equals the file name
    // exactly.
    const std::string path = folder.file("Cover Größe.png");
    // A 200 × 100 image has a 2:1 ratio, which the scaled pixmap must keep.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));

    EXPECT_TRUE(view.showPicture(path));
    EXPECT_EQ(view.objectName(), "Tpicview");
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.windowTitle(), "Cover Größe.png");
    view.resize(400, 400);
    // Scaling happens after the resize, so the test waits until the pixmap fills the label's
    // width. A difference of one pixel is allowed for rounding.
    QTest::qWaitFor([&] { return picture()->pixmap().width() == picture()->width(); }, 5000);
    QPixmap shown = picture()->pixmap();
    EXPECT_EQ(shown.width(), picture()->width());
    EXPECT_NEAR(shown.width(), 2 * shown.height(), 1);
    // A window taller than it is wide still keeps the 2:1 ratio.
    view.resize(300, 600);
    QTest::qWaitFor([&] { return picture()->pixmap().width() == picture()->width(); }, 5000);
    EXPECT_NEAR(picture()->pixmap().width(), 2 * picture()->pixmap().height(), 1);
}

TEST_F(PicviewTest, WhatIsNoPictureShowsATextInstead) {
    pk::testing::writeBytes(folder.file("kaputt.jpg"), "\xFF\xD8\xFF\xE0 no jpeg after all");
    pk::testing::writeBytes(folder.file("leer.png"), "");
    std::filesystem::create_directory(folder.file("ordner.png"));
    // Four ways to have no picture: bytes that are no image, an empty file, a folder named like a
    // picture, and a missing file.
    for (const char* name : {"kaputt.jpg", "leer.png", "ordner.png", "fehlt.png"}) {
        const std::string path = folder.file(name);
        EXPECT_FALSE(view.showPicture(path)) << name;
        EXPECT_FALSE(view.hasPicture());
        // Even on failure, the title is the file name and the label shows the full path.
        EXPECT_EQ(view.windowTitle().toStdString(), name);
        EXPECT_EQ(picture()->text().toStdString(),
                  "Das Bild kann nicht angezeigt werden:\n" + path);
    }
}

TEST(Meldungsdialog, ShowsItsTextWithoutHoldingUpTheProgram) {
    pk::TMeldungsdialog notice;
    EXPECT_EQ(notice.objectName(), "TMeldungsdialog");
    EXPECT_EQ(notice.windowTitle(), "Achtung");
    notice.showText("Die Player werden beendet!");
    EXPECT_TRUE(notice.isVisible());
    // The notice is not modal, so `showText` returns at once.
    EXPECT_FALSE(notice.isModal());
    EXPECT_EQ(notice.text(), "Die Player werden beendet!");
    EXPECT_TRUE(
        accessibleNames(&notice, QAccessible::StaticText).contains("Die Player werden beendet!"));
    // A line break followed by a carriage return becomes a single line break.
    notice.showText("Zeile 1\n\rZeile 2");
    EXPECT_EQ(notice.text(), "Zeile 1\nZeile 2");
    ASSERT_TRUE(pressButton(&notice, "OK"));
    EXPECT_FALSE(notice.isVisible());
}

TEST(Zwischenablagewahl, EachButtonGivesItsNumberAndClosingNone) {
    pk::Tzwischenablagewahl choice;
    EXPECT_EQ(choice.objectName(), "Tzwischenablagewahl");
    EXPECT_EQ(choice.windowTitle(), "Datei(en) in die Zwischenablage kopieren");
    const QStringList captions{"nur die aktuelle Datei", "alle markierten Dateien",
                               "alle gezeigten Dateien"};
    EXPECT_EQ(accessibleNames(&choice, QAccessible::Button), captions);
    for (int i = 0; i < captions.size(); ++i) {
        bool pressed = false;
        // `choose` returns only after this zero-delay timer has fired, so the button is pressed
        // while `choose` waits. A button's result is its 1-based position.
        QTimer::singleShot(0, &choice, [&] { pressed = pressButton(&choice, captions[i]); });
        EXPECT_EQ(choice.choose(), i + 1) << captions[i].toStdString();
        EXPECT_TRUE(pressed);
        EXPECT_FALSE(choice.isVisible());
    }
    // Closing the window and pressing Escape both return 0.
    QTimer::singleShot(0, &choice, [&] { choice.close(); });
    EXPECT_EQ(choice.choose(), 0);
    QTimer::singleShot(0, &choice, [&] { QTest::keyClick(&choice, Qt::Key_Escape); });
    EXPECT_EQ(choice.choose(), 0);
}

}  // namespace
