/*
 * Builds the modal import dialog with a file row and two tabs, one for ANSI and one for UTF-8
 * settings, and mirrors both settings records of the import logic. showSettings copies
 * import_.ansi and import_.utf8 into the widgets and takeSettings copies them back; every action
 * that lets the logic change settings, such as choosing a file or a preset, calls takeSettings
 * first and showSettings after, so typed values survive. The logic's caption changes reach
 * setCaption through oncaption, which writes the progress onto both start buttons. A start button
 * runs the matching import and then closes the dialog.
 */
#include "playlists/ui/playlistimport_qt.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/ui/accessible_combo.h"
#include "playlists/playlist_messages.h"

namespace pk {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Control>
Control* named(Control* control, const char* name, const QString& accessible) {
    control->setObjectName(QString::fromUtf8(name));
    // The accessible name is given by the caller, so it also serves controls without caption text
    // such as spin boxes, combo boxes and tabs.
    control->setAccessibleName(accessible);
    return control;
}

QPushButton* button(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    // A button's accessible name is its caption.
    return named(b, name, b->text());
}

QLineEdit* edit(const char* name, const char* accessible, QWidget* parent) {
    return named(new QLineEdit(parent), name, QString::fromUtf8(accessible));
}

struct RPresetButton {
    const char* caption;
    const char* name;
    TAnsiPreset preset;
};

// One preset button per entry is built in buildAnsiTab, each bound to its TAnsiPreset.
constexpr RPresetButton kAnsiPresets[] = {
    {"Datenexportdatei", "b_datenexport", TAnsiPreset::datenexportdatei},
    {"Excel Textausgabe (Tab)", "b_exceltab", TAnsiPreset::exceltab},
    {"BPM LST Datei", "b_bpmlst", TAnsiPreset::bpmlst},
    {"CSV Datei (\"..\",\"..\",\"..\")", "b_csv", TAnsiPreset::csv},
    {"BPM GRP Datei", "b_bpmgrp", TAnsiPreset::bpmgrp}};

}  // namespace

TuserplaylistenimportQt::TuserplaylistenimportQt(TUserPlaylist& list, TPlaylistFileInfo* info,
                                                 QWidget* parent)
    : QDialog(parent), import_(list, info) {
    installAccessibleComboNames();
    setObjectName(QStringLiteral("userplaylistenimport"));
    setWindowTitle(qs(plmsg::kImportCaption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    file_ = edit("ed_datei", "Datei", this);
    file_->setReadOnly(true);
    auto* choose = button("wählen", "b_waehlen", this);
    connect(choose, &QPushButton::clicked, this, [this] { TuserplaylistenimportQt::choose(); });
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(choose);
    layout->addLayout(fileRow);
    // Tab 0 is the ANSI page and tab 1 the UTF-8 page; prepare returns to tab 0.
    tabs_ = named(new QTabWidget(this), "PageControl1", QStringLiteral("Format"));
    tabs_->addTab(buildAnsiTab(), QStringLiteral("Universal (Ansi)"));
    tabs_->addTab(buildUtf8Tab(), QStringLiteral("Universal (UTF8)"));
    layout->addWidget(tabs_);
    // Hooked up after the tabs exist, since setCaption writes onto the start buttons built there.
    import_.oncaption = [this](const std::string& caption) { setCaption(caption); };
    showSettings();
}

QWidget* TuserplaylistenimportQt::buildAnsiTab() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("ts_ansi"));
    auto* layout = new QVBoxLayout(page);
    // The two mode radio buttons share the page as parent, so Qt keeps them exclusive.
    wholeLines_ = new QRadioButton(QStringLiteral("ganze Zeilen lesen"), page);
    named(wholeLines_, "rb_zeilen", wholeLines_->text());
    auto* excerptRow = new QHBoxLayout;
    excerpt_ = new QCheckBox(QStringLiteral("Ausschnitt "), page);
    named(excerpt_, "cb_ausschnitt", excerpt_->text());
    von_ = edit("ed_von", "von", page);
    bis_ = edit("ed_bis", "bis", page);
    // One character each, matching the logic, which only uses the first character of von and bis.
    von_->setMaxLength(1);
    bis_->setMaxLength(1);
    excerptRow->addWidget(excerpt_);
    excerptRow->addWidget(new QLabel(QStringLiteral("von"), page));
    excerptRow->addWidget(von_);
    excerptRow->addWidget(new QLabel(QStringLiteral("bis"), page));
    excerptRow->addWidget(bis_);
    columns_ = new QRadioButton(QStringLiteral("die Datei ist Spaltenbasierend"), page);
    named(columns_, "rb_spalten", columns_->text());
    auto* form = new QFormLayout;
    c2_trenner = named(new QComboBox(page), "c2_trenner", QStringLiteral("Trennzeichen"));
    // Editable, so any separator can be typed; the logic reads only "TAB" (in any case) as a tab
    // and any other text by its first character.
    c2_trenner->setEditable(true);
    c2_trenner->addItems(
        {QStringLiteral("TAB"), QStringLiteral("|"), QStringLiteral(";"), QStringLiteral(",")});
    c2_tz = edit("c2_tz", "Textqualifizierer", page);
    c2_tz->setMaxLength(1);
    c2_spalte1 = named(new QSpinBox(page), "c2_spalte1", QStringLiteral("Spalte"));
    // The range keeps the column at 1 or above, as the logic counts columns from 1.
    c2_spalte1->setRange(1, 1000);
    form->addRow(QStringLiteral("Trennzeichen"), c2_trenner);
    form->addRow(QStringLiteral("Textqualifizierer"), c2_tz);
    form->addRow(QStringLiteral("Spalte"), c2_spalte1);
    layout->addWidget(wholeLines_);
    layout->addLayout(excerptRow);
    layout->addWidget(columns_);
    layout->addLayout(form);
    auto* presets = new QHBoxLayout;
    for (const RPresetButton& p : kAnsiPresets) {
        auto* b = button(p.caption, p.name, page);
        // The preset is copied into the lambda so each button keeps its own value after the loop.
        const TAnsiPreset preset = p.preset;
        connect(b, &QPushButton::clicked, this, [this, preset] { applyPreset(preset); });
        presets->addWidget(b);
    }
    layout->addLayout(presets);
    startAnsi_ = button("Einlesen", "b_start_ansi", page);
    connect(startAnsi_, &QPushButton::clicked, this, [this] { start(true); });
    layout->addWidget(startAnsi_);
    return page;
}

QWidget* TuserplaylistenimportQt::buildUtf8Tab() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("ts_utf8"));
    auto* layout = new QVBoxLayout(page);
    replace_ = new QCheckBox(QStringLiteral("Pfad ersetzen"), page);
    named(replace_, "cb_replace", replace_->text());
    auto* form = new QFormLayout;
    replaceFrom_ = edit("ed_von_utf8", "Von:", page);
    replaceTo_ = edit("ed_nach_utf8", "Nach:", page);
    form->addRow(QStringLiteral("Von:"), replaceFrom_);
    form->addRow(QStringLiteral("Nach:"), replaceTo_);
    linux_ =
        new QCheckBox(QStringLiteral("Linux Pfadangaben konvertieren (\"/\" -> \"\\\")"), page);
    named(linux_, "cb_convertlinux", linux_->text());
    auto* preset = button("Squeezebox", "b_squeezebox", page);
    connect(preset, &QPushButton::clicked, this, [this] { squeezebox(); });
    startUtf8_ = button("Einlesen", "b_start_utf8", page);
    connect(startUtf8_, &QPushButton::clicked, this, [this] { start(false); });
    layout->addWidget(replace_);
    layout->addLayout(form);
    layout->addWidget(linux_);
    layout->addWidget(preset);
    layout->addWidget(startUtf8_);
    return page;
}

void TuserplaylistenimportQt::prepare() {
    import_.anzeigen();
    startAnsi_->setEnabled(true);
    startUtf8_->setEnabled(true);
    // Each showing starts on the ANSI tab with both buttons enabled and the widgets refreshed.
    tabs_->setCurrentIndex(0);
    showSettings();
}

void TuserplaylistenimportQt::anzeigen() {
    prepare();
    exec();
}

void TuserplaylistenimportQt::setFile(const std::string& file) {
    // Settings are taken first because setfile may replace the ANSI settings and showSettings then
    // rewrites the widgets; without it, typed values would be lost even when the extension is
    // unknown and nothing changes.
    takeSettings();
    import_.setfile(file);
    file_->setText(QString::fromStdString(file));
    showSettings();
}

void TuserplaylistenimportQt::choose() {
    FileRequest request;
    request.title = std::string(plmsg::kImportCaption);
    request.filter = std::string(plmsg::kAnyFileFilter);
    request.start = import_.file();
    const std::string file = dialogs().chooseFile(request);
    // A cancelled choice (empty answer) keeps the current file.
    if (!file.empty())
        setFile(file);
}

void TuserplaylistenimportQt::applyPreset(TAnsiPreset preset) {
    takeSettings();
    import_.applyansipreset(preset);
    showSettings();
}

void TuserplaylistenimportQt::squeezebox() {
    takeSettings();
    import_.applysqueezebox();
    showSettings();
}

// Reading runs here with the window repainting between lines; it closes when done.
void TuserplaylistenimportQt::start(bool ansi) {
    // Without a chosen file the click does nothing and the dialog stays open.
    if (import_.file().empty())
        return;
    // The widgets are taken before starting so the run uses what is shown.
    takeSettings();
    (ansi ? startAnsi_ : startUtf8_)->setEnabled(false);
    if (ansi)
        import_.startansi();
    else
        import_.startutf8();
    // The dialog closes after either run, whatever its result; a read error has already been shown
    // by the logic's warning.
    accept();
}

void TuserplaylistenimportQt::setCaption(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    for (QPushButton* b : {startAnsi_, startUtf8_}) {
        if (b) {
            // The accessible name follows the caption, so progress is announced as well as shown.
            b->setText(text);
            b->setAccessibleName(text);
        }
    }
    // While a run is going on the logic reports itself disabled; pending events are then processed
    // so the window repaints, but user input is excluded so no further clicks act during the run.
    if (startAnsi_ && !import_.enabled())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TuserplaylistenimportQt::showSettings() {
    const RAnsiImportSettings& a = import_.ansi;
    (a.mode == TAnsiImportMode::columns ? columns_ : wholeLines_)->setChecked(true);
    excerpt_->setChecked(a.excerpt);
    von_->setText(QString::fromStdString(a.von));
    bis_->setText(QString::fromStdString(a.bis));
    c2_trenner->setCurrentText(QString::fromStdString(a.c2_trenner));
    c2_tz->setText(QString::fromStdString(a.c2_tz));
    c2_spalte1->setValue(a.c2_spalte1);
    const RUtf8ImportSettings& u = import_.utf8;
    replace_->setChecked(u.replace);
    replaceFrom_->setText(QString::fromStdString(u.von));
    replaceTo_->setText(QString::fromStdString(u.nach));
    linux_->setChecked(u.convertlinux);
}

void TuserplaylistenimportQt::takeSettings() {
    RAnsiImportSettings& a = import_.ansi;
    // Columns mode only when its radio button is checked; otherwise whole lines.
    a.mode = columns_->isChecked() ? TAnsiImportMode::columns : TAnsiImportMode::wholelines;
    a.excerpt = excerpt_->isChecked();
    a.von = von_->text().toStdString();
    a.bis = bis_->text().toStdString();
    // currentText, so a typed separator counts, not only the listed items.
    a.c2_trenner = c2_trenner->currentText().toStdString();
    a.c2_tz = c2_tz->text().toStdString();
    a.c2_spalte1 = c2_spalte1->value();
    RUtf8ImportSettings& u = import_.utf8;
    u.replace = replace_->isChecked();
    u.von = replaceFrom_->text().toStdString();
    u.nach = replaceTo_->text().toStdString();
    u.convertlinux = linux_->isChecked();
}

}  // namespace pk
