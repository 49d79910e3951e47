/*
 * Builds the configuration dialog and moves settings between the live konfig(), the dialog's
 * values_ and the controls. The constructor makes 13 pages through member pointers, and each page
 * binds its controls through TBinder. Showing the hidden dialog runs anzeigen, which builds
 * values_ from konfig() and fills the controls. speichern reads the controls back, has
 * konfigDialogSave check them into a copy of the settings, publishes that copy and writes the
 * settings file. done removes the style preview and reports when a restart is needed. restore
 * resets the settings and ends the program.
 */
#include "app/ui/frmkonfig.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStringListModel>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/konfigdialog_messages.h"
#include "app/startup_windows.h"
#include "app/ui/frmkonfig_bind.h"
#include "app/ui/konfig_models.h"
#include "media/filetype_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "settings/konfig.h"

namespace pk {

namespace {

void publish(const RKonfig& cfg) {
    // Overwrites every field of the live settings with cfg inside the update callback.
    konfigUpdate([&](RKonfig& live) { live = cfg; });
}

std::vector<std::string> platformStyles() {
    std::vector<std::string> styles;
    // The style names Qt offers on this platform. anzeigen hands them to konfigDialogShow.
    for (const QString& key : QStyleFactory::keys())
        styles.push_back(key.toStdString());
    return styles;
}

}  // namespace

// styleInUse_ and scalingInUse_ record the style and scaling in effect when the dialog is built,
// for the restart check in done. bind_ refers to values_, which is declared earlier and so
// destroyed later.
Tfrmkonfig::Tfrmkonfig(std::string startPath, std::string dataPath, QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      owner_(owner),
      startPath_(std::move(startPath)),
      dataPath_(std::move(dataPath)),
      styleInUse_(konfig().STYLENAME),
      scalingInUse_(konfig().dpiscaling),
      bind_(std::make_unique<TBinder>(values_)) {
    setObjectName(QStringLiteral("frmkonfig"));
    setWindowTitle(konfigText(windowCaption("Tfrmkonfig")));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->setAccessibleName(QStringLiteral("Seiten"));
    layout->addWidget(pages_, 1);
    // The titles appear in this order as tabs, so tab index 0, which anzeigen selects, is "Start".
    // Each title is also the page's accessible name.
    const std::pair<const char*, QWidget* (Tfrmkonfig::*)()> pages[] = {
        {"Start", &Tfrmkonfig::pageStart},
        {"Allgemein", &Tfrmkonfig::pageGeneral},
        {"Sucheinstellungen", &Tfrmkonfig::pageSearch},
        {"Design", &Tfrmkonfig::pageDesign},
        {"Player", &Tfrmkonfig::pagePlayer},
        {"Pre-Player", &Tfrmkonfig::pagePrePlayer},
        {"Player (Erweitert)", &Tfrmkonfig::pagePlayerCommands},
        {"Web-Index", &Tfrmkonfig::pageWebIndex},
        {"DJ-Modus", &Tfrmkonfig::pageDj},
        {"Dateitypen", &Tfrmkonfig::pageFileTypes},
        {"Keypadsteuerung", &Tfrmkonfig::pageKeypad},
        {"Streaminfo", &Tfrmkonfig::pageStreamInfo},
        {"Zubehör / API", &Tfrmkonfig::pageApi},
    };
    for (const auto& [title, make] : pages) {
        // The page builders add bound controls to bind_ and entries to fileTypeLists_, so they run
        // after bind_ has been made.
        QWidget* page = (this->*make)();
        page->setAccessibleName(QString::fromUtf8(title));
        pages_->addTab(page, QString::fromUtf8(title));
    }
    buildButtons();
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] {
        if (hooks_.help)
            hooks_.help();
    });
    // The dialog is at least 640 by 520, or larger if the pages need it, and cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(640, 520)));
}

Tfrmkonfig::~Tfrmkonfig() = default;

void Tfrmkonfig::buildButtons() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* save = TBinder::button(row, "Konfig speichern", "speichern");
    QPushButton* reset = TBinder::button(row, "Standard wiederherstellen", "restore");
    QPushButton* cancel = TBinder::button(row, "Abbrechen", "abbrechen");
    connect(save, &QPushButton::clicked, this, [this] { speichern(); });
    connect(reset, &QPushButton::clicked, this, [this] { restore(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // layout() is the QVBoxLayout set in the constructor, so the buttons go below the pages.
    static_cast<QBoxLayout*>(layout())->addLayout(row);
}

void Tfrmkonfig::setVisible(bool visible) {
    // Controls are filled only on a change from hidden to visible, so showing an open dialog again
    // keeps its edits. opening is emitted before the filling.
    if (visible && !isVisible()) {
        Q_EMIT opening();
        anzeigen();
        if (owner_)
            move(owner_->geometry().center() - rect().center());
    }
    QDialog::setVisible(visible);
}

void Tfrmkonfig::anzeigen() {
    values_ = konfigDialogShow(konfig(), {startPath_, dataPath_, platformStyles()});
    toWidgets();
    showMinResolution();
    pages_->setCurrentIndex(0);
}

void Tfrmkonfig::toWidgets() {
    bind_->toWidgets();
    languageBox_->setCurrentIndex(static_cast<int>(values_.cbLang));  // -1: none
    styles_->setStringList([this] {
        QStringList names;
        for (const std::string& name : values_.ListBox_Styles)
            names << QString::fromStdString(name);
        return names;
    }());
    lbSelStyle_->setText(QString::fromStdString(values_.lbSelStyle));
    shownColumns_->reload();
    availableColumns_->reload();
    commands_->reload();
    // Each read-only list shows the audio or the video types, as its flag says.
    for (auto& [list, audio] : fileTypeLists_)
        list->setPlainText(
            QString::fromStdString(audio ? values_.audiotypenliste : values_.videotypenliste));
}

void Tfrmkonfig::fromWidgets() {
    bind_->fromWidgets();
    // The inverse of the cast in toWidgets, so -1 comes back as the "none" value.
    values_.cbLang = static_cast<KonfigLanguage>(languageBox_->currentIndex());
    values_.lbSelStyle = lbSelStyle_->text().toStdString();
}

bool Tfrmkonfig::speichern() {
    fromWidgets();
    RKonfig work = konfig();
    // A copy of the main window's save hooks, with publish set so konfigDialogSave can push
    // settings to the live copy while it runs.
    RKonfigSaveHooks save = hooks_.save;
    save.publish = publish;
    const KonfigSaveResult result = konfigDialogSave(values_, work, dataPath_, save);
    // The copy is published whatever the result, before any check of whether the save was taken.
    publish(work);
    bind_->toWidgets();  // the fields the save trimmed
    if (result != KonfigSaveResult::taken)
        return false;
    initfiletypes(work.zusaetzlicheaudiodateien, work.zusaetzlichevideodateien, "");
    std::string error;
    // A failed write only shows the error. The dialog still closes, applied runs and the result is
    // true.
    if (!saveKonfig(RKonfigEnv{dataPath_, startPath_, {}, {}}, konfig(), &error))
        dialogs().error(error);
    accept();
    if (hooks_.applied)
        hooks_.applied();
    return true;
}

// The preview goes with the dialog; a style or scaling other than the one in use waits for
// the next start.
void Tfrmkonfig::done(int result) {
    // preview_ is set to null after the delete, so a later done deletes nothing.
    delete preview_;
    preview_ = nullptr;
    QDialog::done(result);
    // The check runs after the dialog closes, on the settings as they are now, for every result
    // including a cancel.
    if (konfigNeedsRestart(konfig(), styleInUse_, scalingInUse_)) {
        dialogs().message({MessageKind::Confirmation,
                           std::string(konfigmsg::kRestartNeeded),
                           {DialogButton::Ok},
                           {}});
    }
}

// After a reset the program ends. The close steps still write the settings: they write the
// defaults, so the next start finds the fresh file's values and starts as a first start.
void Tfrmkonfig::restore() {
    const RKonfigEnv env{dataPath_, startPath_, {}, {}};
    // Any result other than EndProgram leaves the settings and the dialog as they are.
    if (resetKonfig(env, konfig()) != KonfigResetResult::EndProgram)
        return;
    RKonfig fresh = defaultKonfig(env);
    // The defaults carry over the current userid.
    fresh.userid = konfig().userid;
    publish(fresh);
    reject();
    if (hooks_.endProgram)
        hooks_.endProgram();
}

// "Trace": saves as "Konfig speichern" does, then shows the interface's trace window.
void Tfrmkonfig::trace() {
    // The trace window opens only when speichern returned true, that is, when the save was taken
    // and the dialog closed.
    if (speichern() && hooks_.showApiTrace)
        hooks_.showApiTrace();
}

}  // namespace pk
