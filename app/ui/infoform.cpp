#include "app/ui/infoform.h"

#include <QFont>
#include <QVBoxLayout>

#include "app/feedbackmail.h"
#include "app/ui/app_icon.h"
#include "app/ui/window_parts.h"
#include "app/windows_messages.h"
#include "platform/processes.h"
#include "platform/product.h"
#include "platform/ui/qt_text.h"
#include "platform/version.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Joins the version caption, programVersion() and, in parentheses, the long form of
// versionNumbers().
std::string versionLine() {
    return std::string(msg::kInfoVersion) + programVersion() + " (" +
           longVersion(versionNumbers()) + ")";
}

}  // namespace

Tinfoform::Tinfoform(QWidget* parent)
    : QDialog(parent), open_([](const std::string& target, std::string& error) {
          return openWithDesktop(target, error);
      }) {
    setObjectName(QStringLiteral("Tinfoform"));
    setWindowTitle(qtText(msg::kInfoCaption));
    setWindowIcon(plattenkisteIcon());
    auto* layout = new QVBoxLayout(this);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("logo"));
    icon->setAccessibleName(qtText(kProductWord));
    icon->setPixmap(crateIconPixmap(64));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel* product = addText(layout, kProductWord, "product");
    QFont big = product->font();
    // Doubles the inherited size, so 9 pt becomes 18 pt, and sets bold, for the product name only.
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    product->setFont(big);
    product->setAlignment(Qt::AlignHCenter);
    addText(layout, msg::kInfoTagline, "tagline")->setAlignment(Qt::AlignHCenter);
    addText(layout, versionLine(), "version")->setAlignment(Qt::AlignHCenter);
    addText(layout, msg::kInfoCopyright, "copyright")->setAlignment(Qt::AlignHCenter);
    QHBoxLayout* buttons = addButtonRow(layout);
    connect(addButton(buttons, msg::kInfoManual, "btnhandbuch"), &QPushButton::clicked, this,
            [this] { openManual(); });
    connect(addButton(buttons, msg::kInfoFeedback, "btnfeedback"), &QPushButton::clicked, this,
            [this] { sendFeedback(); });
    // As the default button, OK is pressed by Enter and closes the dialog with accept.
    QPushButton* ok = addButton(buttons, msg::kOk, "btnok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Tinfoform::openManual() {
    showHelp(startPath_, open_);
}

void Tinfoform::sendFeedback() {
    sendFeedbackMail(msg::kInfoFeedbackSubject, "", currentFeedbackFacts(), konfig().SUPPORTMAIL,
                     open_);
}

}  // namespace pk
