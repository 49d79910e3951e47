// The tray's menu and icon clicks, and the wait panel's place and alternating picture.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/ui/tray.h"
#include "app/ui/waitpanel.h"
#include "tests/support/accessible.h"

namespace {

TEST(Tray, MenuItemsAndIconClicksAskForTheirCommands) {
    pk::TTray tray;
    EXPECT_FALSE(tray.icon()->icon().isNull());
    QStringList items;
    // Separators are skipped, so only the three commands are compared.
    for (QAction* action : tray.menu()->actions()) {
        if (!action->isSeparator())
            items << action->text();
    }
    EXPECT_EQ(items, (QStringList{"öffnen / wiederherstellen", "Programminformationen",
                                  "Programm beenden"}));
    // The accessibility tree lists the same items in the same order.
    EXPECT_EQ(
        pktest::accessibleNames(tray.menu(), QAccessible::MenuItem),
        (QStringList{"öffnen / wiederherstellen", "Programminformationen", "Programm beenden"}));

    QSignalSpy restore(&tray, &pk::TTray::restoreWanted);
    QSignalSpy info(&tray, &pk::TTray::infoWanted);
    QSignalSpy quit(&tray, &pk::TTray::quitWanted);
    // Each action emits only its own signal; the counts checked further down confirm this.
    tray.infoAction()->trigger();
    EXPECT_EQ(info.count(), 1);
    // The menu items are pressed as accessibility tools press them.
    QAccessibleInterface* item =
        pktest::findAccessible(tray.menu(), QAccessible::MenuItem, "Programm beenden");
    ASSERT_NE(item, nullptr);
    // The menu item is pressed through the accessibility action, not by calling `trigger`.
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(quit.count(), 1);
    tray.restoreAction()->trigger();
    EXPECT_EQ(restore.count(), 1);

    // Trigger and double-click each ask for a restore, so 1 + 2 = 3. The context click emits
    // nothing.
    Q_EMIT tray.icon()->activated(QSystemTrayIcon::Trigger);
    Q_EMIT tray.icon()->activated(QSystemTrayIcon::DoubleClick);
    Q_EMIT tray.icon()->activated(QSystemTrayIcon::Context);  // opens the menu only
    EXPECT_EQ(restore.count(), 3);
    EXPECT_EQ(info.count(), 1);
    EXPECT_EQ(quit.count(), 1);
}

TEST(WaitPanel, SitsBelowTheMiddleAndAlternatesItsPicture) {
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    // The clock is injected and starts at the epoch; time moves only when the test advances `now`.
    std::chrono::steady_clock::time_point now{};
    pk::TWaitPanel panel(&owner, [&] { return now; });
    EXPECT_EQ(panel.objectName(), "TWaitPanel");
    EXPECT_EQ(panel.accessibleName(), "Bitte warten");
    EXPECT_FALSE(panel.isVisible());

    panel.showPanel();
    EXPECT_TRUE(panel.isVisible());
    // For a 600 × 400 owner and a 96 × 96 panel: x = (600 − 96) / 2 = 252 and y = (400 − 96) / 2 +
    // 25 = 177.
    EXPECT_EQ(panel.geometry(), QRect(252, 177, 96, 96));
    QImage first = panel.grab().toImage();
    // A tick at the same instant keeps the first picture.
    panel.tick();
    EXPECT_EQ(panel.frame(), 0);
    // After one second, the next tick switches to picture 1, which must look different.
    now += std::chrono::seconds(1);
    panel.tick();
    EXPECT_EQ(panel.frame(), 1);
    QImage second = panel.grab().toImage();
    EXPECT_NE(first, second);  // the steam leans the other way
    now += std::chrono::seconds(1);
    panel.tick();
    // One more second returns to the first picture, so the two pictures alternate.
    EXPECT_EQ(panel.grab().toImage(), first);

    panel.hidePanel();
    EXPECT_FALSE(panel.isVisible());
    owner.resize(300, 200);
    panel.showPanel();  // placed anew over the window as it is now, first picture again
    // For a 300 × 200 owner: (300 − 96) / 2 = 102 and (200 − 96) / 2 + 25 = 77.
    EXPECT_EQ(panel.geometry(), QRect(102, 77, 96, 96));
    // `showPanel` starts again at picture 0.
    EXPECT_EQ(panel.frame(), 0);
}

}  // namespace
