/*
 * Builds the export window's controls, reads them into an export settings record, and runs the
 * export for the format whose button was pressed. `exportiere` hands `exportieren` the current
 * settings and a per-row callback. The callback moves the progress bar, pulses the event loop so
 * the window repaints and takes clicks, and answers false once `cancel_` is set; "Abbrechen",
 * Escape (`reject`) and closing the window all set it. `setRunning` brackets each run, and the
 * window hides itself only when `exportieren` reports success.
 */
#include "search/ui/exportliste.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

using namespace exportmsg;

// The file row and the progress row are built here; the two format groups go into `formate_`.
Texportliste::Texportliste(TResultGrid& liste, QWidget* owner)
    : TListWindow(kTitel, owner), liste_(liste) {
    setObjectName(QStringLiteral("exportliste"));
    datei_ = namedEdit(this, kDateiname, "Dateiname");
    waehlen_ = namedButton(this, kWaehlen, "btnwaehlen");
    connect(waehlen_, &QPushButton::clicked, this, [this] { waehlen(); });
    auto* dateizeile = new QHBoxLayout;
    dateizeile->addWidget(datei_, 1);
    dateizeile->addWidget(waehlen_);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("pbexport"));
    progress_->setAccessibleName(qtText(kFortschritt));
    progress_->setValue(0);
    abbrechen_ = namedButton(this, kAbbrechen, "btnabbrechen");
    abbrechen_->setEnabled(false);
    // The button only raises the flag; the running export sees it at its next row callback.
    connect(abbrechen_, &QPushButton::clicked, this, [this] { cancel_ = true; });
    auto* fortschritt = new QHBoxLayout;
    fortschritt->addWidget(progress_, 1);
    fortschritt->addWidget(abbrechen_);

    // `formate_` wraps both groups, so one `setEnabled` call in `setRunning` locks every option
    // and every format button during a run.
    formate_ = new QWidget(this);
    auto* formate = new QVBoxLayout(formate_);
    formate->setContentsMargins(0, 0, 0, 0);
    formate->addWidget(buildTextGroup());
    formate->addWidget(buildSpecialGroup());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dateizeile);
    layout->addWidget(formate_);
    layout->addLayout(fortschritt);
    datei_->setMinimumWidth(420);
}

// The two list radios share the group box as parent and so exclude each other; checking the title
// list means one of them is always chosen.
QWidget* Texportliste::buildTextGroup() {
    QGroupBox* group = namedGroup(this, kTextGruppe, "gbtext");
    pfadzeile_ = namedCheck(group, kPfadzeile, "cbpfadzeile");
    titelliste_ = namedRadio(group, kTitelliste, "rbtitelliste");
    dateiliste_ = namedRadio(group, kDateiliste, "rbdateiliste");
    titelliste_->setChecked(true);
    QPushButton* start = namedButton(group, kTextExport, "btntextexport");
    connect(start, &QPushButton::clicked, this, [this] { exportiere(Exportformat::text); });
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(pfadzeile_);
    layout->addWidget(titelliste_);
    layout->addWidget(dateiliste_);
    layout->addWidget(start, 0, Qt::AlignRight);
    return group;
}

QWidget* Texportliste::buildSpecialGroup() {
    // A default-constructed record supplies the starting replacement texts, so the edits begin
    // with the record's own defaults.
    const RExporteinstellungen vorgabe;
    QGroupBox* group = namedGroup(this, kSonderGruppe, "gbsonderformat");
    laufwerk_ = namedCheck(group, kLaufwerk, "cblaufwerk");
    laufwerkziel_ = namedEdit(group, kLaufwerkZielName, "edtlaufwerk");
    laufwerkziel_->setText(qtText(vorgabe.laufwerkziel));
    slash_ = namedCheck(group, kSlash, "cbslash");
    apostroph_ = namedCheck(group, kApostroph, "cbapostroph");
    apostrophersatz_ = namedEdit(group, kApostrophName, "edtapostroph");
    apostrophersatz_->setText(qtText(vorgabe.apostrophersatz));
    anfuehrung_ = namedCheck(group, kAnfuehrung, "cbanfuehrung");
    anfuehrungersatz_ = namedEdit(group, kAnfuehrungName, "edtanfuehrung");
    anfuehrungersatz_->setText(qtText(vorgabe.anfuehrungersatz));
    QPushButton* m3u = namedButton(group, kM3uExport, "btnm3uexport");
    connect(m3u, &QPushButton::clicked, this, [this] { exportiere(Exportformat::m3u); });
    QPushButton* daten = namedButton(group, kDatenExport, "btndatenexport");
    connect(daten, &QPushButton::clicked, this, [this] { exportiere(Exportformat::daten); });
    auto* grid = new QGridLayout(group);
    grid->addWidget(laufwerk_, 0, 0);
    grid->addWidget(laufwerkziel_, 0, 1);
    grid->addWidget(slash_, 1, 0, 1, 2);
    grid->addWidget(apostroph_, 2, 0);
    grid->addWidget(apostrophersatz_, 2, 1);
    grid->addWidget(anfuehrung_, 3, 0);
    grid->addWidget(anfuehrungersatz_, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m3u);
    buttons->addWidget(daten);
    grid->addLayout(buttons, 4, 0, 1, 2);
    return group;
}

// Reads every control afresh on each call. `dateiliste_` has no field of its own: a file list is
// recorded as `titelliste` false.
RExporteinstellungen Texportliste::einstellungen() const {
    RExporteinstellungen e;
    e.Dateiname = utf8Text(datei_->text());
    e.pfadalszeile = pfadzeile_->isChecked();
    e.titelliste = titelliste_->isChecked();
    e.laufwerkkonvertieren = laufwerk_->isChecked();
    e.laufwerkziel = utf8Text(laufwerkziel_->text());
    e.slashkonvertieren = slash_->isChecked();
    e.apostrophersetzen = apostroph_->isChecked();
    e.apostrophersatz = utf8Text(apostrophersatz_->text());
    e.anfuehrungersetzen = anfuehrung_->isChecked();
    e.anfuehrungersatz = utf8Text(anfuehrungersatz_->text());
    return e;
}

// The dialog starts at the name in the edit; an empty answer, such as a cancelled dialog, leaves
// that name unchanged.
void Texportliste::waehlen() {
    const std::string datei = dialogs().chooseFile(
        {std::string(kTitel), std::string(kFilter), utf8Text(datei_->text()), true});
    if (!datei.empty())
        datei_->setText(qtText(datei));
}

void Texportliste::exportiere(Exportformat format) {
    // `pulse()` processes pending events inside the run, so a second call can arrive while one is
    // active; it returns here and does nothing.
    if (running_)
        return;
    setRunning(true);
    // A fresh pulse has no start time yet, so its first call handles events at once.
    TUiPulse pulse;
    const bool fertig =
        exportieren(liste_, format, einstellungen(), std::chrono::system_clock::now(),
                    [this, &pulse](int32_t zeile, int32_t zeilen) {
                        // With no rows, a maximum of 0 would make Qt show a busy bar; for example,
                        // zeilen 0 gives maximum 1 and value 0, an empty bar.
                        progress_->setMaximum(std::max(zeilen, 1));
                        progress_->setValue(zeile);
                        pulse();
                        // After a cancel, every later row callback answers false.
                        return !cancel_;
                    });
    // Clears `cancel_` again and unlocks the controls, whether the export finished, failed or was
    // cancelled.
    setRunning(false);
    // On failure or cancel the window stays open with its settings.
    if (fertig)
        hide();
}

// While the export runs only "Abbrechen" answers; closing the window cancels it.
void Texportliste::setRunning(bool running) {
    // Both transitions clear `cancel_`, so a cancel from one run never carries into the next.
    running_ = running;
    cancel_ = false;
    progress_->setValue(0);
    datei_->setEnabled(!running);
    waehlen_->setEnabled(!running);
    formate_->setEnabled(!running);
    abbrechen_->setEnabled(running);
}

// Escape during a run only asks for cancelling; the window stays open until `exportieren` has
// returned.
void Texportliste::reject() {
    if (running_) {
        cancel_ = true;
        return;
    }
    TListWindow::reject();
}

// Ignoring the event keeps the window open while `exportiere` is still on the stack using its
// controls.
void Texportliste::closeEvent(QCloseEvent* event) {
    if (running_) {
        cancel_ = true;
        event->ignore();
        return;
    }
    TListWindow::closeEvent(event);
}

}  // namespace pk
