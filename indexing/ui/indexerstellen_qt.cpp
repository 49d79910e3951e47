/*
 * Builds the modal index dialog and writes every control change into the shared logic object,
 * which owns the names, folder lines, count label and check states. Reading a folder and loading a
 * saved folder list run through the worker. busyChanged disables all controls meanwhile, and each
 * finished step refreshes the logic and redraws through showState. The single-shot timer reruns
 * nameChanged after opening when logic_.open asks for it. create lets the logic check the name
 * before accepting and emitting createRequested.
 */
#include "indexing/ui/indexerstellen_qt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "indexing/indexing_messages.h"
#include "indexing/ui/folderlist_model.h"
#include "indexing/ui/index_worker.h"
#include "indexing/ui/indexerstelleneinst_qt.h"
#include "indexing/ui/ui_text.h"
#include "indexing/ui/verzscaneinst_qt.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// The delay in milliseconds after opening before the timer fires nameChanged.
constexpr int kSuggestDelayMs = 250;

QPushButton* namedButton(QWidget* parent, const QString& caption, const char* name) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(caption);
    // With auto-default off, Return in the name field does not press a button; returnPressed is
    // wired to create instead.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* namedCheck(QWidget* parent, const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    return box;
}

}  // namespace

// Both child dialogs exist before wire, which connects restrictions_ to einst_.
TIndexerstellenQt::TIndexerstellenQt(TIndexerstellen& logic, TIndexWorker& worker, QWidget* parent)
    : QDialog(parent), logic_(logic), worker_(worker) {
    setObjectName(QStringLiteral("indexerstellen"));
    setWindowTitle(QStringLiteral("Erstellen/Aktualisieren eines Index"));
    setModal(true);
    einst_ = new TIndexerstelleneinstQt(this);
    verzscan_ = new TIndexerstellenverzscaneinstQt(this);
    build();
    wire();
}

TIndexerstellenQt::~TIndexerstellenQt() = default;

void TIndexerstellenQt::build() {
    name_ = new QComboBox(this);
    name_->setObjectName(QStringLiteral("indexname"));
    name_->setAccessibleName(QStringLiteral("Indexname"));
    name_->setEditable(true);
    // With NoInsert, typed names never join the list; showNames fills it only from
    // logic_.indexnamen.
    name_->setInsertPolicy(QComboBox::NoInsert);
    auto* nameLabel = new QLabel(QStringLiteral("Indexname:"), this);
    nameLabel->setBuddy(name_);

    // The model reads logic_.folderlines by reference, so the logic must outlive this dialog.
    model_ = new TFolderListModel(logic_.folderlines, this);
    folders_ = new QListView(this);
    folders_->setObjectName(QStringLiteral("verzeichnisse"));
    folders_->setAccessibleName(QStringLiteral("Verzeichnisse"));
    folders_->setModel(model_);
    folders_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("dateianzahl"));
    count_->setAccessibleName(QStringLiteral("Dateianzahl"));

    subfolders_ =
        namedCheck(this, QStringLiteral("Lese auch Unterverzeichnisse"), "unterverzeichnisse");
    quick_ = namedCheck(this,
                        QStringLiteral("Schnellaktualisierung durchführen wenn Index schon "
                                       "vorhanden ist, in diesem Modus  werden nur geänderte "
                                       "Dateien neu gelesen."),
                        "schnellaktualisierung");
    add_ = namedButton(this, QStringLiteral("Verzeichnis(e) hinzufügen"), "hinzufuegen");
    restart_ = namedButton(this, QStringLiteral("Neu beginnen"), "neubeginnen");
    create_ = namedButton(this, QStringLiteral("Index Erstellen / Aktualisieren"), "erstellen");
    delete_ = namedButton(this, QStringLiteral("Löschen"), "loeschen");
    restrictions_ = namedButton(this, QStringLiteral("Einschränkungen"), "einschraenkungen");
    cancel_ = namedButton(this, QStringLiteral("Abbrechen"), "abbrechen");
    timer_.setObjectName(QStringLiteral("timer"));
    timer_.setSingleShot(true);
    timer_.setInterval(kSuggestDelayMs);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);
    nameRow->addWidget(delete_);
    auto* folderButtons = new QHBoxLayout;
    folderButtons->addWidget(add_);
    folderButtons->addWidget(restart_);
    folderButtons->addStretch();
    folderButtons->addWidget(count_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restrictions_);
    buttons->addStretch();
    buttons->addWidget(create_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(folders_, 1);
    layout->addLayout(folderButtons);
    layout->addWidget(subfolders_);
    layout->addWidget(quick_);
    layout->addLayout(buttons);
    resize(600, 420);
}

void TIndexerstellenQt::wire() {
    // Every text change, including picking from the list, writes the name and runs nameChanged at
    // once. showNames blocks these signals so that refilling the list does not trigger it.
    connect(name_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        logic_.indexname = logicText(text);
        nameChanged();
    });
    connect(name_->lineEdit(), &QLineEdit::returnPressed, this, &TIndexerstellenQt::create);
    connect(&timer_, &QTimer::timeout, this, &TIndexerstellenQt::nameChanged);
    connect(subfolders_, &QCheckBox::toggled, this,
            [this](bool on) { logic_.unterverzeichnisse = on; });
    // Unchecking goes through logic_.schnellunchecked instead of writing false directly.
    connect(quick_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            logic_.schnellaktualisierung = true;
        } else {
            logic_.schnellunchecked();
        }
    });
    connect(add_, &QPushButton::clicked, this, &TIndexerstellenQt::addFolder);
    connect(restart_, &QPushButton::clicked, this, [this] {
        logic_.neubeginnen();
        showState();
    });
    connect(create_, &QPushButton::clicked, this, &TIndexerstellenQt::create);
    connect(delete_, &QPushButton::clicked, this, &TIndexerstellenQt::loeschen);
    connect(restrictions_, &QPushButton::clicked, einst_, &TIndexerstelleneinstQt::anzeigen);
    connect(cancel_, &QPushButton::clicked, this, &TIndexerstellenQt::reject);
    connect(&worker_, &TIndexWorker::busyChanged, this, &TIndexerstellenQt::setBusy);
}

// Any pending timer is stopped before the logic reopens. The busy state is applied because the
// dialog can open while a worker step is still running.
void TIndexerstellenQt::anzeigen(bool autoverzvorschlagen, const std::string& auswahlindexname) {
    timer_.stop();
    if (logic_.open(autoverzvorschlagen, auswahlindexname)) {
        timer_.start();
    }
    showNames();
    showState();
    setBusy(worker_.busy());
    show();
    raise();
    activateWindow();
}

void TIndexerstellenQt::addFolder() {
    // No folder is chosen while a step runs or the scanner window is open.
    if (worker_.busy() || logic_.scanneropen()) {
        return;
    }
    const std::string folder = dialogs().chooseFolder(imsg::kChooseFolder, "");
    if (folder.empty() || !logic_.acceptfolder(folder)) {
        return;
    }
    // The entry starts with audio and video set, and Anzeigen receives those two fields. A false
    // result drops the folder.
    Rverz entry{folder, logic_.unterverzeichnisse, true, true};
    if (!verzscan_->Anzeigen(entry.bAudio, entry.bVideo)) {
        return;
    }
    // Options are read here, before the worker starts, and copied into the work together with the
    // entry.
    const RScanOptions options = RScanOptions::fromKonfig();
    worker_.run([this, entry, options] { logic_.readfolder(entry, options); },
                [this] {
                    logic_.refresh();
                    showState();
                });
}

// Stops the timer so a pending delayed call does not run again. Without a saved list, the state is
// refreshed at once; with one, it is taken over on the worker.
void TIndexerstellenQt::nameChanged() {
    timer_.stop();
    if (worker_.busy()) {
        return;
    }
    Rverzliste saved;
    if (!logic_.offersaved(saved)) {
        logic_.refresh();
        showState();
        return;
    }
    const RScanOptions options = RScanOptions::fromKonfig();
    worker_.run([this, saved, options] { logic_.takesaved(saved, options); },
                [this] {
                    logic_.refresh();
                    showState();
                });
}

void TIndexerstellenQt::create() {
    if (worker_.busy()) {
        return;
    }
    // Re-reads the shown text so okpressed checks exactly what is in the field.
    logic_.indexname = logicText(name_->currentText());
    if (!logic_.okpressed()) {
        return;
    }
    timer_.stop();
    accept();
    Q_EMIT createRequested();
}

void TIndexerstellenQt::reject() {
    // While a step runs, Cancel and Escape both do nothing.
    if (worker_.busy()) {
        return;
    }
    timer_.stop();
    logic_.cancel();
    QDialog::reject();
}

void TIndexerstellenQt::loeschen() {
    const std::string name = trim(logicText(name_->currentText()));
    logic_.indexname = name;
    logic_.loeschen();
    showNames();
    // indexDeleted is emitted only when a non-empty name was given, the logic cleared its name,
    // and the name is gone from the list. A refused delete emits nothing.
    if (!name.empty() && logic_.indexname.empty() &&
        std::find(logic_.indexnamen.begin(), logic_.indexnamen.end(), name) ==
            logic_.indexnamen.end()) {
        Q_EMIT indexDeleted(uiText(name));
    }
}

void TIndexerstellenQt::showNames() {
    // The blocker keeps clear, addItem and setEditText from firing currentTextChanged and so
    // nameChanged.
    const QSignalBlocker block(name_);
    name_->clear();
    for (const std::string& name : logic_.indexnamen) {
        name_->addItem(uiText(name));
    }
    name_->setEditText(uiText(logic_.indexname));
}

void TIndexerstellenQt::showState() {
    count_->setText(uiText(logic_.countlabel));
    model_->reload();
    // The blockers keep setChecked from writing back into the logic, where unchecking would call
    // schnellunchecked.
    const QSignalBlocker blockSub(subfolders_);
    const QSignalBlocker blockQuick(quick_);
    subfolders_->setChecked(logic_.unterverzeichnisse);
    quick_->setChecked(logic_.schnellaktualisierung);
}

void TIndexerstellenQt::setBusy(bool busy) {
    // All ten controls follow the busy state, Cancel included, matching the busy checks in the
    // slots.
    for (QWidget* control :
         std::initializer_list<QWidget*>{name_, folders_, subfolders_, quick_, add_, restart_,
                                         create_, delete_, restrictions_, cancel_}) {
        control->setEnabled(!busy);
    }
}

}  // namespace pk
