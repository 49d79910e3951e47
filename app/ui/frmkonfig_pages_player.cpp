// Pages "Player", "Pre-Player", "Player (Erweitert)", "Web-Index" and "DJ-Modus".
#include <QHeaderView>
#include <QTableView>

#include "app/konfigdialog_messages.h"
#include "app/konfigdialog_pickers.h"
#include "app/ui/frmkonfig_bind.h"
#include "app/ui/konfig_models.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/textrules.h"
#include "settings/konfig.h"

namespace pk {

// Both radio buttons bind to the one bool Windows_standard1, the first for true and the second for
// false, so the pair stands for a single yes/no setting.
QWidget* Tfrmkonfig::pagePlayer() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    // The choice acts at once, and "Abbrechen" keeps it.
    QRadioButton* standard =
        bind_->radio(l, "Windows_standard1", "Dateien mit verknüpften Programmen abspielen",
                     &RKonfigDialogValues::Windows_standard1, true);
    bind_->radio(l, "angegebenes_programm", "Dateien mit angegebenen Programmen abspielen",
                 &RKonfigDialogValues::Windows_standard1, false);
    // Besides the binding, the toggled handler writes STANDARDPLAYER straight into the live
    // configuration through konfigUpdate. Picking the other radio button unchecks this one, so the
    // handler also runs with false and both choices reach the configuration. The comparison skips
    // the update when the configuration already holds the value.
    connect(standard, &QRadioButton::toggled, this, [](bool on) {
        if (konfig().STANDARDPLAYER != on)
            konfigUpdate([on](RKonfig& cfg) { cfg.STANDARDPLAYER = on; });
    });
    QLineEdit* player = bind_->edit(l, "MP3Playereingabe",
                                    "Playerprogramm:", &RKonfigDialogValues::MP3Playereingabe);
    // The chooser starts from the current player entry and writes the picked file into
    // MP3Playereingabe.
    connect(TBinder::button(l, "suchen", "b_suchen_audio"), &QPushButton::clicked, this, [this] {
        chooseProgram(&RKonfigDialogValues::MP3Playereingabe, values_.MP3Playereingabe);
    });
    // Each parameter row puts a text field and its own "+ Leerzeichen" check box on one horizontal
    // line. The class parameter and the waiting time with its unit follow the same pattern.
    auto* add = new QHBoxLayout;
    QLineEdit* addParameter =
        bind_->edit(add, "MP3PlayerParameteraddeingabe",
                    "Parameter (Hinzufügen):", &RKonfigDialogValues::MP3PlayerParameteraddeingabe);
    bind_->check(add, "Paramaddspacecheck", "+ Leerzeichen",
                 &RKonfigDialogValues::Paramaddspacecheck);
    l->addLayout(add);
    auto* cls = new QHBoxLayout;
    QLineEdit* classParameter =
        bind_->edit(cls, "MP3PlayerParameterclasseingabe",
                    "Parameter (Class):", &RKonfigDialogValues::MP3PlayerParameterclasseingabe);
    bind_->check(cls, "Paramclassspacecheck", "+ Leerzeichen",
                 &RKonfigDialogValues::Paramclassspacecheck);
    l->addLayout(cls);
    auto* wait = new QHBoxLayout;
    bind_->edit(wait, "wartezeit_add_eingabe",
                "Wartezeit:", &RKonfigDialogValues::wartezeit_add_eingabe);
    TBinder::text(wait, "ms");
    l->addLayout(wait);
    TBinder::text(l, "Klassenname:");
    bind_->edit(l, "mp3playerclassname1", "Player 1:", &RKonfigDialogValues::mp3playerclassname1);
    bind_->edit(l, "mp3playerclassname2", "Player 2:", &RKonfigDialogValues::mp3playerclassname2);
    bind_->check(l, "c_videosgetrennt", "Videodateien mit anderem Player abspielen:",
                 &RKonfigDialogValues::c_videosgetrennt);
    QLineEdit* video = bind_->edit(l, "videoplayereingabe", "",
                                   &RKonfigDialogValues::videoplayereingabe, "Videoplayer");
    // This chooser stores its result in videoplayereingabe, not in the audio player field.
    connect(TBinder::button(l, "Suchen", "b_suchen_video", "Videoplayer suchen"),
            &QPushButton::clicked, this, [this] {
                chooseProgram(&RKonfigDialogValues::videoplayereingabe, values_.MP3Playereingabe);
            });
    // Return in the two program fields or the two parameter fields saves at once through
    // speichern(). The waiting time and class name fields have no such shortcut.
    for (QLineEdit* field : {player, addParameter, classParameter, video})
        connect(field, &QLineEdit::returnPressed, this, [this] { speichern(); });
    l->addStretch(1);
    return page;
}

QWidget* Tfrmkonfig::pagePrePlayer() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    QLineEdit* player = bind_->edit(l, "mp3playerpreeingabe",
                                    "Playerprogramm:", &RKonfigDialogValues::mp3playerpreeingabe);
    connect(player, &QLineEdit::returnPressed, this, [this] { speichern(); });
    connect(TBinder::button(l, "Suchen", "suchenpre"), &QPushButton::clicked, this, [this] {
        chooseProgram(&RKonfigDialogValues::mp3playerpreeingabe, values_.mp3playerpreeingabe);
    });
    bind_->edit(l, "mp3playerpreclassnameeingabe",
                "Klassenname:", &RKonfigDialogValues::mp3playerpreclassnameeingabe);
    l->addStretch(1);
    return page;
}

// The command model works on values_.commands and is kept in commands_. The kind column gets its
// own delegate, and AllEditTriggers lets every edit trigger, including a single click or typing,
// open a cell for editing.
QWidget* Tfrmkonfig::pagePlayerCommands() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    commands_ = new TKonfigCommandModel(values_.commands, this);
    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("playerbefehle"));
    view->setAccessibleName(QStringLiteral("Playerbefehle"));
    view->setModel(commands_);
    view->setItemDelegateForColumn(TKonfigCommandModel::kind, new TKonfigKindDelegate(view));
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    l->addWidget(view, 1);
    return page;
}

// The download folder is chosen through the shared folder chooser. "öffnen" opens the folder as
// currently typed, not only a saved one.
QWidget* Tfrmkonfig::pageWebIndex() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    bind_->edit(l, "downloadpfadeingabe",
                "Downloadverzeichnis:", &RKonfigDialogValues::downloadpfadeingabe);
    connect(TBinder::button(l, "wählen", "downloadpfadwaehlen"), &QPushButton::clicked, this,
            [this] { chooseFolder(&RKonfigDialogValues::downloadpfadeingabe); });
    connect(TBinder::button(l, "öffnen", "downloadpfadoeffnen"), &QPushButton::clicked, this,
            &Tfrmkonfig::openDownloadFolder);
    l->addStretch(1);
    return page;
}

QWidget* Tfrmkonfig::pageDj() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    bind_->check(l, "c_mpctimerautostart",
                 "Playerkontrolle automatisch mit Programmstart aktivieren  (sonst erst bei Klick "
                 "auf die Playerkontrolle)",
                 &RKonfigDialogValues::c_mpctimerautostart);
    QCheckBox* minimise =
        bind_->check(l, "c_playerminimieren", "Player nach dessen Start minimieren",
                     &RKonfigDialogValues::c_playerminimieren);
    QCheckBox* hide =
        bind_->check(l, "c_playerverbergen", "zusätzlich aus der Tastkleiste entfernen",
                     &RKonfigDialogValues::c_playerverbergen);
    // Checking "remove from taskbar" also checks "minimise", so hiding never stands without
    // minimising. Unchecking it leaves "minimise" as it is, so minimising can still be kept on its
    // own.
    connect(hide, &QCheckBox::toggled, minimise, [minimise](bool on) {
        if (on)
            minimise->setChecked(true);
    });
    bind_->check(l, "c_playerbeenden",
                 "Player zusammen mit Anwendung beenden (sonst werden sie nur ggf. "
                 "wiederhergestellt)",
                 &RKonfigDialogValues::c_playerbeenden);
    // row builds one horizontal line from a bound edit and an optional unit label, adds it to the
    // page and returns the edit. An empty unit, as for the two fader volumes, adds no label.
    auto row = [&](const char* name, std::string_view caption, std::string RKonfigDialogValues::*f,
                   std::string_view unit) {
        auto* r = new QHBoxLayout;
        QLineEdit* e = bind_->edit(r, name, caption, f);
        if (!unit.empty())
            TBinder::text(r, unit);
        l->addLayout(r);
        return e;
    };
    // The status interval stays bound, so its value is still shown, but the field is read-only.
    row("mpc_time_eingabe", "Statusaktualisierung:", &RKonfigDialogValues::mpc_time_eingabe,
        "ms (nicht ändern)")
        ->setReadOnly(true);
    row("fader_vol_aussen_eingabe",
        "Playerlautstärke Crossfaderpos außen:", &RKonfigDialogValues::fader_vol_aussen_eingabe,
        "");
    row("fader_vol_innen_eingabe",
        "Playerlautstärke Crossfaderpos mitte:", &RKonfigDialogValues::fader_vol_innen_eingabe, "");
    row("crossfade_speed_eingabe",
        "Auto-Crossfade-Geschwindigkeit:", &RKonfigDialogValues::crossfade_speed_eingabe, "(1-10)");
    bind_->check(l, "fader_beschleunigung_check", "Fader zur Mitte beschleunigen",
                 &RKonfigDialogValues::fader_beschleunigung_check);
    row("knockout_nullzeit_eingabe",
        "Knockout-wartezeit bei Null:", &RKonfigDialogValues::knockout_nullzeit_eingabe, "(in ms)");
    // One line holds two bound fields: the fade speed (1-10) and, after "bis", the percentage the
    // fade runs to.
    auto* fade = new QHBoxLayout;
    bind_->edit(fade, "fadeinout_speed_eingabe",
                "Auto-Fade-In/Out-Geschwindigkeit:", &RKonfigDialogValues::fadeinout_speed_eingabe);
    TBinder::text(fade, "(1-10)");
    bind_->edit(fade, "fadeinout_proz_eingabe", "bis",
                &RKonfigDialogValues::fadeinout_proz_eingabe);
    TBinder::text(fade, "%");
    l->addLayout(fade);
    l->addStretch(1);
    return page;
}

// Pulls the widgets into values_ first, so the toWidgets at the end shows what the user had typed
// elsewhere on the page together with the chosen file, instead of older values.
void Tfrmkonfig::chooseProgram(std::string RKonfigDialogValues::*field,
                               const std::string& startField) {
    bind_->fromWidgets();
    // The chooser's start location comes from startField through programChooserStart,
    // independently of field.
    const std::string start = programChooserStart(startField);
    const std::string file =
        dialogs().chooseFile({{}, std::string(konfigmsg::kProgramFilter), start, false});
    // An empty result means the chooser was cancelled, and values_ and the widgets stay as they
    // were.
    if (file.empty())
        return;
    values_.*field = file;
    bind_->toWidgets();
}

void Tfrmkonfig::openDownloadFolder() {
    // Reading through fromWidgets lets a path that was typed but not yet saved be checked and
    // opened.
    bind_->fromWidgets();
    const std::string folder = values_.downloadpfadeingabe;
    // A missing folder only gets a warning; nothing is opened or created.
    if (!folderExists(folder)) {
        dialogs().warning(konfigmsg::kDownloadMissing);
        return;
    }
    // Any error text from openWithDesktop is collected but not shown.
    std::string error;
    openWithDesktop(folder, error);
}

}  // namespace pk
