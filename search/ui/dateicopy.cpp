/*
 * A window for copying or moving the result list's files into a target directory. Each control
 * change is passed to logik_, and showLogic then reads the whole state back into the controls, so
 * the logic holds the settings and the widgets only mirror them. opening prepares the logic for
 * the list's current row. starten hands the run to the logic, wrapped in the optional beschaeftigt
 * callback.
 */
#include "search/ui/dateicopy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/background_task.h"
#include "platform/ui/qt_text.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

using namespace copymsg;

// Kept on top of the other windows, minimise besides the system menu.
TDateicopyQt::TDateicopyQt(TResultGrid& liste, TStatusdlg& status, QWidget* owner)
    : TListWindow(kTitel, owner, Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint),
      liste_(liste),
      logik_(liste, status) {
    setObjectName(QStringLiteral("Dateicopy"));
    QGroupBox* gruppe = namedGroup(this, kAuswahl, "gbauswahl");
    nuraktuelles_ = namedRadio(gruppe, kNurAktuelle, "rbnuraktuelles");
    allemarkierten_ = namedRadio(gruppe, kAlleMarkierten, "rballemarkierten");
    alleangezeigten_ = namedRadio(gruppe, kAlleAngezeigten, "rballeangezeigten");
    auswahltext_ = new QLabel(gruppe);
    auswahltext_->setObjectName(QStringLiteral("Label1"));
    // Uses clicked rather than toggled because it fires only on a user click, so showLogic's
    // setChecked calls on these buttons do not call auswahl again.
    connect(nuraktuelles_, &QRadioButton::clicked, this,
            [this] { auswahl(Kopierauswahl::aktuelle); });
    connect(allemarkierten_, &QRadioButton::clicked, this,
            [this] { auswahl(Kopierauswahl::markierte); });
    connect(alleangezeigten_, &QRadioButton::clicked, this,
            [this] { auswahl(Kopierauswahl::angezeigte); });
    auto* auswahlLayout = new QVBoxLayout(gruppe);
    for (QWidget* w : std::initializer_list<QWidget*>{nuraktuelles_, allemarkierten_,
                                                      alleangezeigten_, auswahltext_})
        auswahlLayout->addWidget(w);

    auto* label2 = new QLabel(qtText(kZielverzeichnis), this);
    label2->setObjectName(QStringLiteral("Label2"));
    verzeichnis_ = namedEdit(this, "Zielverzeichnis", "edt_Verzeichnis");
    verzeichnis_->setMinimumWidth(360);
    label2->setBuddy(verzeichnis_);
    // setText does not emit textEdited, so showLogic writing the field does not loop back here.
    connect(verzeichnis_, &QLineEdit::textEdited, this,
            [this](const QString& text) { logik_.verzeichnis = utf8Text(text); });
    QPushButton* verz = namedButton(this, kVerzeichnisKnopf, "btnVerz");
    verz->setToolTip(qtText(kVerzeichnisHinweis));
    connect(verz, &QPushButton::clicked, this, [this] {
        // verzeichniswaehlen may change logik_.verzeichnis, so the field is rewritten to show the
        // new value.
        logik_.verzeichniswaehlen();
        verzeichnis_->setText(qtText(logik_.verzeichnis));
    });
    auto* verzeichnisZeile = new QHBoxLayout;
    verzeichnisZeile->addWidget(verzeichnis_, 1);
    verzeichnisZeile->addWidget(verz);

    // The operation's two buttons sit in a widget of their own: exclusive apart from the
    // selection buttons.
    auto* operation = new QWidget(this);
    verschieben_ = namedRadio(operation, kVerschieben, "rbVerschieben");
    kopieren_ = namedRadio(operation, kKopieren, "rbKopieren");
    changeIndex_ = namedCheck(this, kIndexAnpassen, "cbChangeIndex");
    // Only verschieben_ is connected. Clicking kopieren_ unchecks it within their exclusive pair,
    // and that toggled(false) reaches verschieben too.
    connect(verschieben_, &QRadioButton::toggled, this, [this](bool an) { verschieben(an); });
    connect(changeIndex_, &QCheckBox::toggled, this, [this](bool an) {
        logik_.indexanpassensetzen(an);
        // Refreshing after the change keeps every control matching the logic.
        showLogic();
    });
    auto* operationLayout = new QHBoxLayout(operation);
    operationLayout->setContentsMargins(0, 0, 0, 0);
    operationLayout->addWidget(verschieben_);
    operationLayout->addWidget(kopieren_);
    operationLayout->addWidget(changeIndex_);
    operationLayout->addStretch(1);

    QPushButton* start = namedButton(this, kStarten, "btnStarten");
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, [this] { starten(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe);
    layout->addWidget(label2);
    layout->addLayout(verzeichnisZeile);
    layout->addWidget(operation);
    layout->addWidget(start, 0, Qt::AlignRight);
    // The logic reaches the window and the file work only through these callbacks.
    logik_.fensterschliessen = [this] { hide(); };
    logik_.dateiarbeit = runAndWait;
    showLogic();
}

bool TDateicopyQt::opening() {
    // When the logic declines the current row, the controls are left unchanged and the caller gets
    // false.
    if (!logik_.oeffnen(liste_.grid().row()))
        return false;
    showLogic();
    return true;
}

void TDateicopyQt::auswahl(Kopierauswahl a) {
    logik_.auswahlsetzen(a);
    showLogic();
}

void TDateicopyQt::verschieben(bool an) {
    logik_.verschiebensetzen(an);
    showLogic();
}

// The controls show the logic's state; signals of the changes made here are not wanted.
void TDateicopyQt::showLogic() {
    // Without these blockers, setChecked would emit toggled and call verschieben or
    // indexanpassensetzen again from inside the refresh.
    const QSignalBlocker b1(verschieben_), b2(kopieren_), b3(changeIndex_);
    nuraktuelles_->setChecked(logik_.auswahl() == Kopierauswahl::aktuelle);
    allemarkierten_->setChecked(logik_.auswahl() == Kopierauswahl::markierte);
    alleangezeigten_->setChecked(logik_.auswahl() == Kopierauswahl::angezeigte);
    auswahltext_->setText(qtText(logik_.auswahltext()));
    (logik_.verschieben() ? verschieben_ : kopieren_)->setChecked(true);
    changeIndex_->setChecked(logik_.indexanpassenan());
    changeIndex_->setEnabled(logik_.indexanpassenaktiv());
    verzeichnis_->setText(qtText(logik_.verzeichnis));
}

// The run goes on in the status dialog; the other windows wait for it.
void TDateicopyQt::starten() {
    // The field is read once more so the run uses exactly the text shown.
    logik_.verzeichnis = utf8Text(verzeichnis_->text());
    // beschaeftigt may be unset, so each call is guarded. The two calls bracket the run, so the
    // busy state is cleared once it returns.
    if (beschaeftigt)
        beschaeftigt(true);
    logik_.starten(liste_.grid().row());
    if (beschaeftigt)
        beschaeftigt(false);
}

}  // namespace pk
