/*
 * Builds the mark-import window and moves its settings between the controls and an
 * `RMarkimporteinstellungen` record: `einstellungen` reads the controls, `zeigen` writes them.
 * Each outside change, whether a chosen file, a preset or a file pending at opening, makes the
 * same round trip: read the current settings, let a routine change the record, then show the
 * record. `einlesen` runs the import on the user-interface thread with the controls locked,
 * reporting progress through the start button's caption.
 */
#include "search/ui/markierungsimport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/ui/accessible_combo.h"
#include "platform/ui/qt_text.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

using namespace markmsg;

namespace {

// The column spin boxes take values from 0 up to this bound.
constexpr int kMaxSpalte = 999;

QSpinBox* columnBox(QWidget* parent, std::string_view name, const char* objectName) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAccessibleName(qtText(name));
    box->setRange(0, kMaxSpalte);
    return box;
}

// A caption in front of a control without one (screen readers read the control's name).
QLabel* captionFor(QWidget* control, std::string_view caption) {
    // The label is placed under the control's parent; as the control's buddy, its mnemonic moves
    // focus to the control.
    auto* label = new QLabel(qtText(caption), control->parentWidget());
    label->setBuddy(control);
    return label;
}

}  // namespace

// The window ends by showing a default record, so the controls start at the record's defaults with
// the enabled states of its reading mode.
Tmarkierungsimport::Tmarkierungsimport(TResultGrid& liste, std::string dataPath, QWidget* owner)
    : TListWindow(kTitel, owner), liste_(liste), dataPath_(std::move(dataPath)) {
    installAccessibleComboNames();
    setObjectName(QStringLiteral("markierungsimport"));
    controls_ = new QWidget(this);
    datei_ = namedEdit(controls_, kDateiname, "Dateiname");
    datei_->setMinimumWidth(420);
    QPushButton* waehlen = namedButton(controls_, kWaehlen, "btnwaehlen");
    connect(waehlen, &QPushButton::clicked, this, [this] { this->waehlen(); });
    auto* dateizeile = new QHBoxLayout;
    dateizeile->addWidget(datei_, 1);
    dateizeile->addWidget(waehlen);

    auto* inner = new QVBoxLayout(controls_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addLayout(dateizeile);
    inner->addWidget(buildIdentGroup());
    inner->addWidget(buildReadGroup());
    inner->addWidget(buildPresetGroup());

    start_ = namedButton(this, kStart, "btnstart");
    connect(start_, &QPushButton::clicked, this, [this] { einlesen(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(controls_);
    layout->addWidget(start_, 0, Qt::AlignRight);
    zeigen(RMarkimporteinstellungen{});
}

QWidget* Tmarkierungsimport::buildIdentGroup() {
    QGroupBox* group = namedGroup(controls_, kIdentGruppe, "gbident");
    identDateiname_ = namedRadio(group, kIdentDateiname, "rbdateiname");
    identOhnePfad_ = namedRadio(group, kIdentOhnePfad, "rbdateinameohnepfad");
    identTitelArtist_ = namedRadio(group, kIdentTitelArtist, "rbtitelartist");
    nurEine_ = namedCheck(controls_, kNurEine, "cbnureine");
    nurExistierende_ = namedCheck(controls_, kNurExistierende, "cbnurexistierende");
    auto* layout = new QVBoxLayout(group);
    for (QWidget* w : std::initializer_list<QWidget*>{
             identDateiname_, identOhnePfad_, identTitelArtist_, nurEine_, nurExistierende_})
        layout->addWidget(w);
    return group;
}

QWidget* Tmarkierungsimport::buildReadGroup() {
    QGroupBox* group = namedGroup(controls_, kLeseGruppe, "gbeinlesen");
    ganzeZeilen_ = namedRadio(group, kGanzeZeilen, "rbganzezeilen");
    ausschnitt_ = namedCheck(group, kAusschnitt, "cbausschnitt");
    von_ = namedEdit(group, kVon, "edtvon");
    bis_ = namedEdit(group, kBis, "edtbis");
    spalten_ = namedRadio(group, kSpalten, "rbspalten");
    trenner_ = new QComboBox(group);
    trenner_->setObjectName(QStringLiteral("cbtrenner"));
    trenner_->setAccessibleName(qtText(kTrenner));
    // Editable, so a separator other than the four listed can be typed in; `einstellungen` takes
    // the current text as it stands.
    trenner_->setEditable(true);
    trenner_->addItems(
        {qtText(kTab), QStringLiteral("|"), QStringLiteral(";"), QStringLiteral(",")});
    qualifier_ = namedEdit(group, kQualifier, "edtqualifier");
    // The qualifier is a single character.
    qualifier_->setMaxLength(1);
    spalte1_ = columnBox(group, kSpalte1, "sespalte1");
    spalte2_ = columnBox(group, kSpalte2, "sespalte2");
    // `ganzeZeilen_` and `spalten_` exclude each other, so switching either toggles
    // `ganzeZeilen_`, and this one connection follows both.
    connect(ganzeZeilen_, &QRadioButton::toggled, this, [this] { followReadMode(); });
    connect(ausschnitt_, &QCheckBox::toggled, this, [this] { followReadMode(); });

    auto* grid = new QGridLayout(group);
    grid->addWidget(ganzeZeilen_, 0, 0, 1, 4);
    grid->addWidget(ausschnitt_, 1, 0);
    grid->addWidget(captionFor(von_, kVon), 1, 1);
    grid->addWidget(von_, 1, 2);
    grid->addWidget(captionFor(bis_, kBis), 1, 3);
    grid->addWidget(bis_, 1, 4);
    grid->addWidget(spalten_, 2, 0, 1, 4);
    grid->addWidget(captionFor(trenner_, kTrenner), 3, 0);
    grid->addWidget(trenner_, 3, 1, 1, 2);
    grid->addWidget(captionFor(qualifier_, kQualifier), 3, 3);
    grid->addWidget(qualifier_, 3, 4);
    grid->addWidget(captionFor(spalte1_, kSpalte1), 4, 0);
    grid->addWidget(spalte1_, 4, 1, 1, 2);
    grid->addWidget(captionFor(spalte2_, kSpalte2), 4, 3);
    grid->addWidget(spalte2_, 4, 4);
    return group;
}

QWidget* Tmarkierungsimport::buildPresetGroup() {
    struct RKnopf {
        Markpreset preset;
        const char* objectName;
    };
    // Each preset gets one button, whose caption comes from `presetname` and whose object name
    // comes from this table.
    static constexpr std::array<RKnopf, 5> kKnoepfe{{{Markpreset::datenexport, "btndatenexport"},
                                                     {Markpreset::lst, "btnlst"},
                                                     {Markpreset::grp, "btngrp"},
                                                     {Markpreset::excel, "btnexcel"},
                                                     {Markpreset::csv, "btncsv"}}};
    QGroupBox* group = namedGroup(controls_, kPresetGruppe, "gbvoreinstellungen");
    auto* layout = new QHBoxLayout(group);
    for (const RKnopf& k : kKnoepfe) {
        QPushButton* button = namedButton(group, presetname(k.preset), k.objectName);
        // The preset is captured by value, so each button keeps its own.
        connect(button, &QPushButton::clicked, this, [this, p = k.preset] { preset(p); });
        layout->addWidget(button);
    }
    return group;
}

RMarkimporteinstellungen Tmarkierungsimport::einstellungen() const {
    RMarkimporteinstellungen e;
    e.Dateiname = utf8Text(datei_->text());
    // If no identification radio is checked, the record gets `dateiname`.
    e.ident = identTitelArtist_->isChecked() ? Markident::titelartist
              : identOhnePfad_->isChecked()  ? Markident::dateinameohnepfad
                                             : Markident::dateiname;
    e.nureine = nurEine_->isChecked();
    e.nurexistierende = nurExistierende_->isChecked();
    e.spalten = spalten_->isChecked();
    e.ausschnitt = ausschnitt_->isChecked();
    e.von = utf8Text(von_->text());
    e.bis = utf8Text(bis_->text());
    e.trenner = utf8Text(trenner_->currentText());
    e.qualifier = utf8Text(qualifier_->text());
    e.spalte1 = spalte1_->value();
    e.spalte2 = spalte2_->value();
    return e;
}

void Tmarkierungsimport::zeigen(const RMarkimporteinstellungen& e) {
    datei_->setText(qtText(e.Dateiname));
    // Checking the matching radio unchecks the other two through their exclusivity.
    identDateiname_->setChecked(e.ident == Markident::dateiname);
    identOhnePfad_->setChecked(e.ident == Markident::dateinameohnepfad);
    identTitelArtist_->setChecked(e.ident == Markident::titelartist);
    nurEine_->setChecked(e.nureine);
    nurExistierende_->setChecked(e.nurexistierende);
    ganzeZeilen_->setChecked(!e.spalten);
    spalten_->setChecked(e.spalten);
    ausschnitt_->setChecked(e.ausschnitt);
    von_->setText(qtText(e.von));
    bis_->setText(qtText(e.bis));
    trenner_->setCurrentText(qtText(e.trenner));
    qualifier_->setText(qtText(e.qualifier));
    spalte1_->setValue(e.spalte1);
    spalte2_->setValue(e.spalte2);
    // `setChecked` emits `toggled` only when the state changes, so the enabled states are brought
    // up to date here directly.
    followReadMode();
}

// Only the controls of the chosen way of reading take input.
void Tmarkierungsimport::followReadMode() {
    // Example: with whole lines and no section, `von` and `bis` are disabled; with columns, only
    // the separator, qualifier and the two column boxes take input.
    const bool zeilen = ganzeZeilen_->isChecked();
    ausschnitt_->setEnabled(zeilen);
    von_->setEnabled(zeilen && ausschnitt_->isChecked());
    bis_->setEnabled(zeilen && ausschnitt_->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{trenner_, qualifier_, spalte1_, spalte2_})
        w->setEnabled(!zeilen);
}

bool Tmarkierungsimport::opening() {
    // The check runs with the grid's current row. A refusal also drops a pending file, so a later
    // opening does not pick it up.
    if (!markimportoeffnen(liste_, liste_.grid().row(), stopinfothread)) {
        pendingFile_.clear();
        return false;
    }
    // A run of `einlesen` leaves its last progress text on the button, so each opening restores
    // the caption.
    start_->setText(qtText(kStart));
    start_->setEnabled(true);
    // A file handed in by `oeffnenmitdatei` makes the same round trip as one picked in the dialog.
    if (!pendingFile_.empty()) {
        RMarkimporteinstellungen e = einstellungen();
        dateiwaehlen(e, pendingFile_);
        pendingFile_.clear();
        zeigen(e);
    }
    return true;
}

void Tmarkierungsimport::oeffnenmitdatei(const std::string& datei) {
    pendingFile_ = datei;
    // Hiding first forces a change from hidden to shown, so `opening` runs and takes up the file
    // even when the window was already open.
    hide();
    show();
}

void Tmarkierungsimport::waehlen() {
    const std::string datei = dialogs().chooseFile(
        {std::string(kTitel), std::string(kFilter), utf8Text(datei_->text()), false});
    if (datei.empty())
        return;
    // `dateiwaehlen` changes the record for the chosen file, starting from whatever the controls
    // currently show.
    RMarkimporteinstellungen e = einstellungen();
    dateiwaehlen(e, datei);
    zeigen(e);
}

void Tmarkierungsimport::preset(Markpreset p) {
    RMarkimporteinstellungen e = einstellungen();
    voreinstellung(e, p);
    zeigen(e);
}

// The reading repaints the window through the button's captions; no other input is taken
// meanwhile, so the grid cannot change under it.
void Tmarkierungsimport::einlesen() {
    // A nested call during a pulse returns here and does nothing.
    if (running_)
        return;
    running_ = true;
    controls_->setEnabled(false);
    start_->setEnabled(false);
    // Input events are held back, so no click or key reaches the window or the grid during the
    // run.
    TUiPulse pulse(QEventLoop::ExcludeUserInputEvents);
    einlesenundmarkieren(
        liste_, einstellungen(), dataPath_,
        [this, &pulse](const std::string& text) {
            start_->setText(qtText(text));
            pulse();
        },
        berichtoeffnen, [this] { hide(); });
    // The controls are unlocked after every run, whether or not the hiding callback was called.
    controls_->setEnabled(true);
    start_->setEnabled(true);
    running_ = false;
}

}  // namespace pk
