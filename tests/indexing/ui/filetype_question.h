#pragma once
// Answers the index dialog's file-type question ("Einstellungen: Verzeichnis hinzufügen") the
// way a user does: once it is the modal window, `choice` is pressed, then "OK" (or only
// `choice` when that is "Abbrechen").
#include <QApplication>
#include <QTimer>

#include "tests/support/accessible.h"

namespace pktest {

inline void answerFileTypes(const QString& choice) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, choice] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("indexerstellenverzscaneinst")) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (choice == QLatin1String("Abbrechen")) {
            pressButton(modal, choice);
            return;
        }
        QAccessibleInterface* radio = findAccessible(modal, QAccessible::RadioButton, choice);
        if (radio) {
            radio->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        pressButton(modal, QStringLiteral("OK"));
    });
    poll->start(10);
}

inline const QString kAllMediaFiles =
    QStringLiteral("alle Mediendateien (Audio und Video) in allen Formaten");

}  // namespace pktest
