/*
 * Builds the welcome dialog: an enlarged bold heading, the first-steps text, and a button row with
 * "create index" as the default and close.
 */
#include "app/ui/welcome.h"

#include <QFont>
#include <QVBoxLayout>

#include "app/ui/app_icon.h"
#include "app/ui/window_parts.h"
#include "app/windows_messages.h"
#include "platform/ui/qt_text.h"

namespace pk {

Teinfuehrung::Teinfuehrung(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Teinfuehrung"));
    setWindowTitle(qtText(msg::kWelcomeCaption));
    setWindowIcon(plattenkisteIcon());
    auto* layout = new QVBoxLayout(this);
    QLabel* heading = addText(layout, msg::kWelcomeHeading, "heading");
    QFont big = heading->font();
    // The heading font is 1.5 times the label's own point size, so it scales with the system font.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    heading->setFont(big);
    addText(layout, msg::kWelcomeText, "firststeps");
    layout->addStretch(1);
    QHBoxLayout* buttons = addButtonRow(layout);
    QPushButton* create = addButton(buttons, msg::kWelcomeCreateIndex, "btnindex");
    create->setDefault(true);
    connect(create, &QPushButton::clicked, this, [this] {
        // The dialog is accepted and closed before the signal goes out, so whatever opens the
        // index creation does so with the welcome window already gone.
        accept();
        Q_EMIT indexCreationWanted();
    });
    // Closing rejects the dialog and emits no signal.
    connect(addButton(buttons, msg::kClose, "btnschliessen"), &QPushButton::clicked, this,
            &QDialog::reject);
    resize(520, 380);
}

}  // namespace pk
