/*
 * Builds the index management dialog and its web settings dialog on top of a
 * TIndexverwaltungDialog logic object, which holds the list, the selection, the requested result
 * and the adjustment values. A hidden-to-shown change marks the management dialog as open and
 * fills the list and the adjustment from the logic. Selecting a row, pressing a button or saving
 * calls the logic and then redraws. "Neu erstellen" and "Aktualisieren" leave a result in the
 * logic and accept, and done turns that result into opening the creation dialog once this dialog
 * has closed.
 */
#include "indexing/ui/indexverwaltung_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "indexing/indexing_messages.h"
#include "indexing/ui/folderlist_model.h"
#include "indexing/ui/indexerstellen_qt.h"
#include "indexing/ui/indexwindows.h"
#include "indexing/ui/ui_text.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"

namespace pk {

namespace {

QPushButton* addButton(QBoxLayout* layout, std::string_view caption, const char* name) {
    auto* button = new QPushButton(uiText(caption));
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(uiText(caption));
    // Not auto-default, so a button that gets focus does not become the one pressed by Enter.
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

QLineEdit* addField(QBoxLayout* layout, std::string_view caption, const char* name) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(uiText(caption));
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(uiText(caption));
    label->setBuddy(field);
    row->addWidget(label);
    // The label is the field's buddy for its mnemonic, and the field takes all extra width
    // (stretch 1).
    row->addWidget(field, 1);
    layout->addLayout(row);
    return field;
}

// Object names of the four run-time adjustment radio buttons, in the order of imsg::kAnpNames. The
// position in this array is the type number held in logic_.anptyp.
constexpr std::array<const char*, 4> kTypeNames{"rb_keine", "rb_laufwerk", "rb_automatisch",
                                                "rb_web"};

}  // namespace

TIndexverwaltungeinstQt::TIndexverwaltungeinstQt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("indexverwaltungeinst"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    webroot_ = addField(layout, "Root-Laufwerk des Webservers:", "e_webroot");
    QPushButton* choose = addButton(layout, "wählen", "b_webroot");
    internetadresse_ = addField(layout, "Internetadresse:", "e_internetadresse");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = addButton(buttons, "OK", "bok");
    QPushButton* cancel = addButton(buttons, "Abbrechen", "babbrechen");
    layout->addLayout(buttons);
    connect(choose, &QPushButton::clicked, this, [this] {
        const std::string folder =
            dialogs().chooseFolder(imsg::kChooseFolder, logicText(webroot_->text()));
        // An empty result from the folder chooser leaves the typed web root unchanged.
        if (!folder.empty())
            webroot_->setText(uiText(folder));
    });
    connect(ok, &QPushButton::clicked, this, &TIndexverwaltungeinstQt::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TIndexverwaltungeinstQt::anzeigen(const Rwebeinst& par) {
    webroot_->setText(uiText(par.webroot));
    internetadresse_->setText(uiText(par.internetadresse));
    open();
}

Rwebeinst TIndexverwaltungeinstQt::par() const {
    return {logicText(webroot_->text()), logicText(internetadresse_->text())};
}

void TIndexverwaltungeinstQt::ok() {
    // The values are checked as typed. If the check fails, the dialog stays open and keeps the
    // text.
    if (checkWebEinst(par()))
        accept();
}

TIndexverwaltungQt::TIndexverwaltungQt(TIndexverwaltung& verwaltung, TIndexWindows& indexWindows,
                                       QWidget* parent)
    : QDialog(parent), verwaltung_(verwaltung), indexWindows_(indexWindows), logic_(verwaltung) {
    setObjectName(QStringLiteral("indexverwaltung"));
    setWindowTitle(QStringLiteral("Indexverwaltung"));
    setWindowModality(Qt::ApplicationModal);
    // Created before build, because buildAdjustment connects to this dialog's accepted signal.
    einst_ = new TIndexverwaltungeinstQt(this);
    build();
}

// The index list it works on may be gone by now: the dialog is closed already.
TIndexverwaltungQt::~TIndexverwaltungQt() = default;

void TIndexverwaltungQt::build() {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    model_ = new TFolderListModel(logic_.liste, this);
    list_ = new QListView;
    list_->setObjectName(QStringLiteral("indexliste"));
    list_->setAccessibleName(QStringLiteral("Indexliste"));
    list_->setModel(model_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only current-row changes reach the logic. showList blocks this selection model, so its own
    // resetting of the current row does not call back into the logic.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { selectName(current); });
    left->addWidget(list_, 1);
    left->addWidget(buildAdjustment());
    layout->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    connect(addButton(buttons, "Neu erstellen", "bneu"), &QPushButton::clicked, this,
            &TIndexverwaltungQt::create);
    connect(addButton(buttons, "Aktualisieren", "baktualisieren"), &QPushButton::clicked, this,
            &TIndexverwaltungQt::update);
    connect(addButton(buttons, "Löschen", "bloeschen"), &QPushButton::clicked, this,
            &TIndexverwaltungQt::remove);
    connect(addButton(buttons, "Sichern (Backup)", "bbackup"), &QPushButton::clicked, this,
            [this] { logic_.sichern({}); });
    buttons->addStretch(1);
    connect(addButton(buttons, "Schließen", "bschliessen"), &QPushButton::clicked, this,
            &QDialog::reject);
    layout->addLayout(buttons);
    resize(620, 420);
}

QWidget* TIndexverwaltungQt::buildAdjustment() {
    adjustment_ = new QGroupBox(uiText(imsg::kAdjustCaption));
    adjustment_->setObjectName(QStringLiteral("gb_laufzeitanpassung"));
    auto* layout = new QVBoxLayout(adjustment_);
    // types_ and kTypeNames both have four entries, and imsg::kAnpNames is indexed in step with
    // them.
    for (size_t i = 0; i < types_.size(); ++i) {
        types_[i] = new QRadioButton(uiText(imsg::kAnpNames[i]));
        types_[i]->setObjectName(QLatin1String(kTypeNames[i]));
        types_[i]->setAccessibleName(uiText(imsg::kAnpNames[i]));
        layout->addWidget(types_[i]);
    }
    auto* drive = new QHBoxLayout;
    drive_ = addField(drive, "Laufwerk / Netzwerkpfad:", "e_laufwerk");
    connect(addButton(drive, "wählen", "b_laufwerk"), &QPushButton::clicked, this,
            &TIndexverwaltungQt::chooseDrive);
    layout->addLayout(drive);
    auto* buttons = new QHBoxLayout;
    connect(addButton(buttons, "Einstellungen", "b_einstellungen"), &QPushButton::clicked, this,
            [this] { einst_->anzeigen(verwaltung_.anpassung().webeinst); });
    // Connected once: every acceptance of the settings dialog hands its values to the logic,
    // independent of "Laufzeitanpassung speichern".
    connect(einst_, &QDialog::accepted, this, [this] { logic_.einstellungen(einst_->par()); });
    connect(addButton(buttons, "Laufzeitanpassung speichern", "b_speichern"), &QPushButton::clicked,
            this, &TIndexverwaltungQt::saveAdjustment);
    layout->addLayout(buttons);
    return adjustment_;
}

void TIndexverwaltungQt::setVisible(bool visible) {
    // Overriding setVisible catches every way of showing and hiding. The opening signal and the
    // refill happen only on a change from hidden to shown, so a repeated show while the dialog is
    // visible keeps the list and the selection as they are.
    if (visible && !isVisible()) {
        Q_EMIT opening();
        anzeigen();
    }
    if (!visible)
        verwaltung_.setDialogOpen(false);  // hidden by any means: paths are adjusted again
    QDialog::setVisible(visible);
}

void TIndexverwaltungQt::anzeigen() {
    // Clears any result left from an earlier closing, so done cannot act on an old create or
    // update.
    logic_.result = TIndexverwaltungDialog::Result::none;
    verwaltung_.setDialogOpen(true);
    logic_.anzeigen();
    showList();
    showAdjustment();
}

// The list and its selection from the logic; choosing in the list goes back to the logic.
void TIndexverwaltungQt::showList() {
    // Blocks currentChanged while the list is rebuilt. Otherwise clearing the current row would
    // run selectName and clear logic_.selected before it is matched below.
    QSignalBlocker quiet(list_->selectionModel());
    model_->reload();
    list_->clearSelection();
    list_->setCurrentIndex({});
    // The loop does not stop at a match, so with duplicate names the last matching row becomes
    // current. An empty selection makes no row current.
    for (size_t row = 0; row < logic_.liste.size(); ++row) {
        if (!logic_.selected.empty() && logic_.liste[row] == logic_.selected)
            list_->setCurrentIndex(model_->index(static_cast<int>(row)));
    }
}

void TIndexverwaltungQt::showAdjustment() {
    adjustment_->setTitle(uiText(logic_.groupcaption));
    const int type = logic_.anptyp;
    for (size_t i = 0; i < types_.size(); ++i) {
        // Exclusivity is lifted while each button is set, because an exclusive checked button
        // ignores being unchecked. With it lifted, a type outside 0 to 3 leaves all four unchecked
        // instead of keeping the previous one checked.
        types_[i]->setAutoExclusive(false);
        types_[i]->setChecked(static_cast<int>(i) == type);
        types_[i]->setAutoExclusive(true);
    }
    drive_->setText(uiText(logic_.laufwerk));
}

void TIndexverwaltungQt::takeAdjustment() {
    // If no button is checked, logic_.anptyp keeps its value.
    for (size_t i = 0; i < types_.size(); ++i) {
        if (types_[i]->isChecked())
            logic_.anptyp = static_cast<int32_t>(i);
    }
    logic_.laufwerk = logicText(drive_->text());
}

void TIndexverwaltungQt::selectName(const QModelIndex& index) {
    // An invalid index or a row past the end clears the selection and leaves the adjustment as it
    // is drawn.
    if (!index.isValid() || static_cast<size_t>(index.row()) >= logic_.liste.size()) {
        logic_.selected.clear();
        return;
    }
    logic_.auswahl(logic_.liste.at(static_cast<size_t>(index.row())));
    showAdjustment();
}

// "Neu erstellen" and "Aktualisieren" bring an open index dialog to the front instead.
void TIndexverwaltungQt::create() {
    logic_.neuerstellen();
    // When the creation window is already visible, the result is cleared so that no later done
    // opens it again. The management dialog stays open while the creation window comes to the
    // front.
    if (indexWindows_.creationWindow().isVisible()) {
        logic_.result = TIndexverwaltungDialog::Result::none;
        indexWindows_.creationWindow().raise();
        return;
    }
    accept();
}

void TIndexverwaltungQt::update() {
    logic_.aktualisieren();
    // When aktualisieren did not ask for an update, the dialog stays open as it is.
    if (logic_.result != TIndexverwaltungDialog::Result::update)
        return;
    if (indexWindows_.creationWindow().isVisible()) {
        logic_.result = TIndexverwaltungDialog::Result::none;
        indexWindows_.creationWindow().raise();
        return;
    }
    accept();
}

void TIndexverwaltungQt::remove() {
    // The name is read before loeschen, which may change the selection, so the signal reports the
    // removed index.
    const std::string name = trim(logic_.selected);
    const bool deleted = logic_.loeschen();
    showList();
    showAdjustment();
    if (deleted)
        Q_EMIT indexDeleted(uiText(name));
}

void TIndexverwaltungQt::chooseDrive() {
    const std::string folder =
        dialogs().chooseFolder(imsg::kChooseFolder, logicText(drive_->text()));
    if (!folder.empty())
        drive_->setText(uiText(folder));
}

void TIndexverwaltungQt::saveAdjustment() {
    takeAdjustment();
    // Closes only when the logic reports that it saved. Otherwise the entered values stay in the
    // dialog.
    if (logic_.speichern())
        accept();
}

// Closing with "create" or "update" opens the index dialog.
void TIndexverwaltungQt::done(int result) {
    // The base done hides the dialog first. The result is then read and cleared, so a show started
    // by what follows begins with none. Create opens the creation dialog without a name; update
    // opens it with autoverzvorschlagen on and the trimmed selected name.
    QDialog::done(result);
    verwaltung_.setDialogOpen(false);
    const TIndexverwaltungDialog::Result wanted = logic_.result;
    logic_.result = TIndexverwaltungDialog::Result::none;
    if (wanted == TIndexverwaltungDialog::Result::create)
        indexWindows_.openCreation(false, {});
    else if (wanted == TIndexverwaltungDialog::Result::update)
        indexWindows_.openCreation(true, trim(logic_.selected));
}

}  // namespace pk
