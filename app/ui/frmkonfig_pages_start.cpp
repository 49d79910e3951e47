// Pages "Start" and "Allgemein" with their folder and file choosers.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "app/konfigdialog_messages.h"
#include "app/konfigdialog_pickers.h"
#include "app/ui/frmkonfig_bind.h"
#include "platform/dialogs.h"
#include "platform/processes.h"

namespace pk {

namespace {

// Creates the page through the reference argument and returns a vertical layout already installed
// on it.
QVBoxLayout* pageLayout(QWidget*& page) {
    page = new QWidget;
    return new QVBoxLayout(page);
}

// A language list bound by hand: it maps to an enumeration, not a text.
QComboBox* languageList(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Anwendungssprache"));
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("cbLang"));
    box->setAccessibleName(QStringLiteral("Anwendungssprache"));
    // Items are added in a fixed order, German at index 0 and English at index 1. The combo box is
    // returned unbound, and pageStart keeps it in languageBox_.
    box->addItem(konfigText(konfigmsg::kLanguageGerman));
    box->addItem(konfigText(konfigmsg::kLanguageEnglish));
    caption->setBuddy(box);
    row->addWidget(caption);
    row->addWidget(box, 1);
    layout->addLayout(row);
    return box;
}

}  // namespace

QWidget* Tfrmkonfig::pageStart() {
    QWidget* page = nullptr;
    QVBoxLayout* l = pageLayout(page);
    languageBox_ = languageList(l);
    bind_->check(l, "starttray_einstellung",
                 "Anwendung nach Start automatisch als Tray-Icon minimieren",
                 &RKonfigDialogValues::starttray_einstellung);
    // Bound like the other fields so the value is shown, then made read-only. The start and data
    // paths below are handled the same way.
    QLineEdit* userid = bind_->edit(l, "e_userid", "Ihre User-ID: (bitte bei Anfragen angeben)",
                                    &RKonfigDialogValues::e_userid);
    userid->setReadOnly(true);
    TBinder::text(l, "Start- und Datenverzeichnisse:");
    QLineEdit* start =
        bind_->edit(l, "startinfo_r", "", &RKonfigDialogValues::startinfo_r, konfigmsg::kStartPath);
    QLineEdit* data =
        bind_->edit(l, "startinfo_w", "", &RKonfigDialogValues::startinfo_w, konfigmsg::kDataPath);
    start->setReadOnly(true);
    data->setReadOnly(true);
    // The button opens dataPath_, not the text of the data path field.
    connect(TBinder::button(l, "Ordner öffnen", "bdatenordneroeffnen"), &QPushButton::clicked, this,
            &Tfrmkonfig::openDataFolder);
    bind_->check(l, "c_indexausnetzwerk",
                 "Statt lokalem Index / lokaler Indeverwaltung Index aus folgendem Pfad laden:",
                 &RKonfigDialogValues::c_indexausnetzwerk);
    bind_->edit(l, "e_indexausnetzwerk", "", &RKonfigDialogValues::e_indexausnetzwerk, "Indexpfad");
    // Chooses the network index folder, starting from the path currently in e_indexausnetzwerk.
    connect(TBinder::button(l, "wählen", "b_indexausnetzwerk"), &QPushButton::clicked, this,
            [this] { chooseFolder(&RKonfigDialogValues::e_indexausnetzwerk); });
    bind_->check(l, "c_debugmodus",
                 "Software im Debugmodus starten  (Problembehandlung, ermöglicht das Senden eines "
                 "Fehlerprotokolls)",
                 &RKonfigDialogValues::c_debugmodus);
    // The label starts empty; showMinResolution fills its text and tooltip.
    labelspezialinf_ = TBinder::text(l, "", "labelspezialinf");
    l->addStretch(1);
    return page;
}

// Each option is bound to its RKonfigDialogValues field; only the file and folder buttons have
// handlers of their own.
QWidget* Tfrmkonfig::pageGeneral() {
    QWidget* page = nullptr;
    QVBoxLayout* l = pageLayout(page);
    bind_->check(l, "logJN", "Abgespielte Dateien loggen", &RKonfigDialogValues::logJN);
    bind_->edit(l, "logdateiname", "", &RKonfigDialogValues::logdateiname, "Logdatei");
    // The log file is picked with the text-file chooser, which starts from the current log file
    // name.
    connect(TBinder::button(l, "wählen", "logdateiwaehlen"), &QPushButton::clicked, this,
            [this] { chooseTextFile(&RKonfigDialogValues::logdateiname); });
    bind_->check(l, "fastcopyakt",
                 "Schnellkopierfunktion ( STR+K kopiert die aktuelle Datei in den hier angegeben "
                 "Zielpfad )",
                 &RKonfigDialogValues::fastcopyakt);
    bind_->edit(l, "fastcopyzieleingabe",
                "Zielverzeichnis:", &RKonfigDialogValues::fastcopyzieleingabe);
    connect(TBinder::button(l, "wählen", "schnellkopierfunktionzielwaehlen"), &QPushButton::clicked,
            this, [this] { chooseFolder(&RKonfigDialogValues::fastcopyzieleingabe); });
    bind_->check(l, "ausMP3Indexloeschenfrage_check",
                 "Nachfragen, ob nicht gefundene Dateien aus dem Index entfernt werden sollen",
                 &RKonfigDialogValues::ausMP3Indexloeschenfrage_check);
    bind_->check(l, "c_Synchronisationsposition", "Synchronisationsposition verwenden",
                 &RKonfigDialogValues::c_Synchronisationsposition);
    bind_->check(l, "c_index_wenigspeicher",
                 "Indexspeicherverbrauch senken (Achtung: dies verringert die Suchgeschwindigkeit)",
                 &RKonfigDialogValues::c_index_wenigspeicher);
    auto* cover = new QGroupBox(QStringLiteral("Coverdatei"));
    cover->setObjectName(QStringLiteral("Coverdatei"));
    auto* c = new QVBoxLayout(cover);
    // Both radio buttons share the bool c_coveroptFilter: false picks the first image file, true
    // the file name entered below.
    bind_->radio(c, "c_coveroptAuto", "erste Bilddatei", &RKonfigDialogValues::c_coveroptFilter,
                 false);
    bind_->radio(c, "c_coveroptFilter",
                 "nur folgender Dateiname:", &RKonfigDialogValues::c_coveroptFilter, true);
    bind_->edit(c, "e_coveroptdatei", "", &RKonfigDialogValues::e_coveroptdatei, "Coverdatei");
    l->addWidget(cover);
    l->addStretch(1);
    return page;
}

void Tfrmkonfig::openDataFolder() {
    // The hint is shown before the folder opens, and any error text from openWithDesktop is not
    // shown.
    dialogs().information(konfigmsg::kDataFolderHint);
    std::string error;
    openWithDesktop(dataPath_, error);
}

// Like chooseProgram, this syncs the widgets into values_ first. The current field value is the
// chooser's starting folder, and an empty result leaves everything unchanged.
void Tfrmkonfig::chooseFolder(std::string RKonfigDialogValues::*field) {
    bind_->fromWidgets();
    const std::string folder = dialogs().chooseFolder(konfigmsg::kChooseFolder, values_.*field);
    if (folder.empty())
        return;
    values_.*field = folder;
    bind_->toWidgets();
}

void Tfrmkonfig::chooseTextFile(std::string RKonfigDialogValues::*field) {
    bind_->fromWidgets();
    const std::string file = dialogs().chooseFile(
        {{}, std::string(konfigmsg::kTextFileFilter), textFileChooserStart(values_.*field), true});
    if (file.empty())
        return;
    values_.*field = file;
    bind_->toWidgets();
}

// Over all the program's windows: the largest width and height.
void Tfrmkonfig::showMinResolution() {
    std::vector<RWindowExtent> windows;
    // Only top-level widgets count whose object name is non-empty and does not begin with "qt_",
    // which leaves out unnamed windows and Qt's own internal ones.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            windows.push_back({w->objectName().toStdString(), w->width(), w->height()});
    }
    // minResolution turns the list into the label text and the tooltip hint.
    const RMinResolution r = minResolution(windows);
    labelspezialinf_->setText(QString::fromStdString(r.text));
    labelspezialinf_->setToolTip(QString::fromStdString(r.hint));
}

}  // namespace pk
