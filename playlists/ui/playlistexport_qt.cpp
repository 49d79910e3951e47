/*
 * Builds the modal export dialog and keeps its widgets and the export logic's settings in step.
 * showSettings copies export_.settings into the radio buttons, check boxes and edits, takeSettings
 * copies them back, and start calls takeSettings before running the logic so it writes what the
 * window shows. The output file lives both in export_.file and in the read-only edit, set together
 * by setFile. The preset button changes the logic's settings first and then refreshes the widgets.
 */
#include "playlists/ui/playlistexport_qt.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "playlists/playlist_messages.h"

namespace pk {

namespace {

QString qs(std::string_view text) {
    // The explicit length means the view needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Control>
Control* named(Control* control, const char* name) {
    // The accessible name is taken from the control's current text, so that text must already be
    // set when the control is built.
    control->setObjectName(QString::fromUtf8(name));
    control->setAccessibleName(control->text());
    return control;
}

QLineEdit* edit(const char* name, const char* accessible, QWidget* parent) {
    // A line edit has no caption text, so its accessible name is passed separately.
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setAccessibleName(QString::fromUtf8(accessible));
    return e;
}

}  // namespace

TuserplaylistenexportQt::TuserplaylistenexportQt(const TUserPlaylist& list, PcbDauer dauer,
                                                 QWidget* parent)
    : QDialog(parent), export_(list, std::move(dauer)) {
    setObjectName(QStringLiteral("userplaylistenexport"));
    setWindowTitle(qs(plmsg::kExportCaption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    file_ = edit("ed_datei", "Datei", this);
    // Read-only: the file changes only through the choose button or setFile.
    file_->setReadOnly(true);
    auto* choose = named(new QPushButton(QStringLiteral("wählen"), this), "b_waehlen");
    // The qualified name is needed because the local variable choose hides the member function
    // inside the constructor.
    connect(choose, &QPushButton::clicked, this, [this] { TuserplaylistenexportQt::choose(); });
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(choose);
    layout->addLayout(fileRow);

    auto* format = new QGroupBox(QStringLiteral("Ausgabeformat"), this);
    format->setObjectName(QStringLiteral("rg_format"));
    format->setAccessibleName(format->title());
    auto* formatLayout = new QVBoxLayout(format);
    csv_ = named(
        new QRadioButton(QStringLiteral("CSV (UTF8) für Austausch mit anderen Programmen"), format),
        "rb_csv");
    m3uAnsi_ =
        named(new QRadioButton(QStringLiteral("M3U (ANSI) für alle gängigen Mediaplayer"), format),
              "rb_m3uansi");
    m3uUtf8_ =
        named(new QRadioButton(
                  QStringLiteral("M3U (UTF8) für Squeezebox andere Linux  Mediaplayer"), format),
              "rb_m3uutf8");
    // Radio buttons sharing the group box as parent are exclusive in Qt, so one format is chosen
    // at a time.
    for (QRadioButton* b : {csv_, m3uAnsi_, m3uUtf8_})
        formatLayout->addWidget(b);
    layout->addWidget(format);

    auto* options = new QGroupBox(this);
    options->setObjectName(QStringLiteral("gb_optionen"));
    options->setAccessibleName(QStringLiteral("Optionen"));
    auto* optionLayout = new QVBoxLayout(options);
    cb_curtrack =
        named(new QCheckBox(QStringLiteral("Playliste mit CURTRACK Eintrag beginnen"), options),
              "cb_curtrack");
    cb_Replace = named(new QCheckBox(QStringLiteral("Pfad ersetzen"), options), "cb_Replace");
    auto* form = new QFormLayout;
    von_ = edit("ed_von", "Von:", options);
    nach_ = edit("ed_nach", "Nach:", options);
    form->addRow(QStringLiteral("Von:"), von_);
    form->addRow(QStringLiteral("Nach:"), nach_);
    cb_ConvertLinux =
        named(new QCheckBox(QStringLiteral("Pfadangaben nach Linux konvertieren (\"\\\" -> \"/\")"),
                            options),
              "cb_ConvertLinux");
    cb_exturl =
        named(new QCheckBox(QStringLiteral("EXTURL Einträge schreiben"), options), "cb_exturl");
    optionLayout->addWidget(cb_curtrack);
    optionLayout->addWidget(cb_Replace);
    optionLayout->addLayout(form);
    optionLayout->addWidget(cb_ConvertLinux);
    optionLayout->addWidget(cb_exturl);
    layout->addWidget(options);

    auto* preset = named(new QPushButton(QStringLiteral("Squeezebox"), this), "b_squeezebox");
    connect(preset, &QPushButton::clicked, this, [this] { squeezebox(); });
    start_ = named(new QPushButton(QStringLiteral("Start"), this), "b_start");
    connect(start_, &QPushButton::clicked, this, [this] { start(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preset);
    buttons->addStretch(1);
    buttons->addWidget(start_);
    layout->addLayout(buttons);
    // Checks the default format (CSV) and fills the options from the default settings.
    showSettings();
}

void TuserplaylistenexportQt::prepare() {
    export_.anzeigen();
    start_->setEnabled(true);
}

void TuserplaylistenexportQt::Anzeigen() {
    prepare();
    // exec blocks until the dialog is closed.
    exec();
}

void TuserplaylistenexportQt::setFile(const std::string& file) {
    export_.file = file;
    file_->setText(QString::fromStdString(file));
}

void TuserplaylistenexportQt::choose() {
    FileRequest request;
    request.title = std::string(plmsg::kExportCaption);
    request.filter = std::string(plmsg::kAnyFileFilter);
    request.start = export_.file;
    request.save = true;
    const std::string file = dialogs().chooseFile(request);
    // An empty answer, as when the dialog is cancelled, keeps the chosen file.
    if (!file.empty())
        setFile(file);
}

void TuserplaylistenexportQt::squeezebox() {
    // The preset replaces the settings, so values typed in the widgets but not yet taken are
    // overwritten when showSettings refreshes them.
    export_.applysqueezebox();
    showSettings();
}

void TuserplaylistenexportQt::start() {
    // Without a chosen file nothing happens and the settings are not taken.
    if (export_.file.empty())
        return;
    takeSettings();
    // The button stays disabled while start runs; its result is not used and the dialog stays open
    // for another export.
    start_->setEnabled(false);
    export_.start();
    start_->setEnabled(true);
}

void TuserplaylistenexportQt::showSettings() {
    const RExportSettings& s = export_.settings;
    switch (s.format) {
        case TExportFormat::csv:
            csv_->setChecked(true);
            break;
        case TExportFormat::m3uansi:
            m3uAnsi_->setChecked(true);
            break;
        case TExportFormat::m3uutf8:
            m3uUtf8_->setChecked(true);
            break;
    }
    cb_curtrack->setChecked(s.cb_curtrack);
    cb_Replace->setChecked(s.cb_Replace);
    von_->setText(QString::fromStdString(s.von));
    nach_->setText(QString::fromStdString(s.nach));
    cb_ConvertLinux->setChecked(s.cb_ConvertLinux);
    cb_exturl->setChecked(s.cb_exturl);
}

void TuserplaylistenexportQt::takeSettings() {
    RExportSettings& s = export_.settings;
    // Checked in the order UTF-8, ANSI; when neither is checked CSV is stored.
    s.format = m3uUtf8_->isChecked()   ? TExportFormat::m3uutf8
               : m3uAnsi_->isChecked() ? TExportFormat::m3uansi
                                       : TExportFormat::csv;
    s.cb_curtrack = cb_curtrack->isChecked();
    s.cb_Replace = cb_Replace->isChecked();
    s.von = von_->text().toStdString();
    s.nach = nach_->text().toStdString();
    s.cb_ConvertLinux = cb_ConvertLinux->isChecked();
    s.cb_exturl = cb_exturl->isChecked();
}

}  // namespace pk
