// The widgets of TTageditor: file name line, the four pages, the side panel with stream
// properties, file facts, rating and groups, the command buttons and the status panel.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "tageditor/tageditor_messages.h"
#include "tageditor/ui/tageditor.h"
#include "tageditor/ui/tageditor_models.h"

namespace pk {

namespace {

// Only one trailing colon is removed, so the form caption "Titel:" gives the accessible name
// "Titel". A caption without a colon passes through unchanged.
QString withoutColon(const QString& caption) {
    return caption.endsWith(QLatin1Char(':')) ? caption.chopped(1) : caption;
}

// Sets the object name and the screen-reader name in one call. It returns the same pointer, so it
// can wrap a `new` expression directly. Object names are read as Latin-1, so they must stay ASCII.
template <typename W>
W* named(W* widget, const QString& accessible, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessible);
    return widget;
}

// Value labels start out showing the "unknown" message text. They are selectable by mouse and
// keyboard, so the user can copy a shown value.
QLabel* valueLabel(const char* name, const QString& accessible, QWidget* parent) {
    auto* label = named(new QLabel(qtText(temsg::kUnbekannt), parent), accessible, name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// The component names of the stream property values, in label order.
constexpr std::array<const char*, sl_count> kStreamNames{
    "lblSpieldauer",  "lblFrames",       "lblVersion",   "lblLayer",     "lblCrc",
    "lblBitrate",     "lblSamplingrate", "lblGepuffert", "lblPrivatbit", "lblModus",
    "lblErweiterung", "lblCopyright",    "lblOriginal",  "lblBetonung"};

}  // namespace

// Every button's accessible name is its caption. The action is copied into the slot. Using this as
// the connection context means the slot is dropped when the editor is destroyed.
QPushButton* TTageditor::button(const QString& caption, const char* name, QWidget* parent,
                                const std::function<void()>& action) {
    auto* b = named(new QPushButton(caption, parent), caption, name);
    connect(b, &QPushButton::clicked, this, [action] { action(); });
    return b;
}

// Widgets are stacked top to bottom: menu bar, file name row, the pages beside the side panel in a
// 3:2 width ratio, the hidden status panel, then the command buttons. The middle row gets stretch
// 1, so it alone takes extra height.
void TTageditor::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    auto* menus = named(new QMenuBar(this), QStringLiteral("Menü"), "MainMenu1");
    QMenu* language = menus->addMenu(QStringLiteral("Sprache"));
    language->setObjectName(QStringLiteral("mnSprache"));
    // The language codes are string literals, so capturing the pointer by value stays valid for
    // the life of the program.
    for (const char* code : {"DE", "EN"}) {
        connect(language->addAction(QString::fromLatin1(code)), &QAction::triggered, this,
                [this, code] { logic_.chooseLanguage(code); });
    }
    // An empty code asks the logic to reset the language choice rather than pick one.
    connect(language->addAction(QStringLiteral("Zurücksetzen")), &QAction::triggered, this,
            [this] { logic_.chooseLanguage({}); });
    layout->setMenuBar(menus);
    layout->addWidget(buildTop());
    auto* middle = new QHBoxLayout;
    pages_ = named(new QTabWidget(this), QStringLiteral("Tags"), "pcTags");
    // buildRichPage and buildSimplePage set richPage_ and simplePage_ themselves before they
    // create fields. richField and simpleField use those members as parents, so they must be set
    // first. These assignments only store the same pointer again.
    richPage_ = buildRichPage();
    morePage_ = buildMorePage();
    coverPage_ = buildCoverPage();
    simplePage_ = buildSimplePage();
    pages_->addTab(richPage_, QStringLiteral("Tag"));
    pages_->addTab(morePage_, QStringLiteral("Tag (weitere)"));
    pages_->addTab(coverPage_, QStringLiteral("Cover"));
    pages_->addTab(simplePage_, QStringLiteral("Abwärtskompatibler Tag"));
    middle->addWidget(pages_, 3);
    middle->addWidget(buildSidePanel(), 2);
    layout->addLayout(middle, 1);
    layout->addWidget(buildStatusPanel());
    layout->addWidget(buildButtons());
}

QWidget* TTageditor::buildTop() {
    auto* top = new QWidget(this);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    fileLine_ = named(new QLineEdit(top), QStringLiteral("Dateiname"), "edDateiname");
    // The file name is shown but not edited here. It can be copied to the clipboard with the
    // button next to it.
    fileLine_->setReadOnly(true);
    row->addWidget(fileLine_, 1);
    row->addWidget(button(QStringLiteral("Dateiname in die Zwischenablage kopieren"),
                          "btnDateinameKopieren", top, [this] { logic_.copyFileName(); }));
    position_ = named(new QLabel(top), QStringLiteral("Position"), "lblPosition");
    // The position label starts hidden, so it takes no space in the row until it is shown.
    position_->hide();
    row->addWidget(position_);
    return top;
}

// Builds one of three widget kinds depending on the field and wires its changes into the logic as
// UTF-8. Signals that also fire on programmatic changes are guarded by refreshing_, so filling the
// widgets from the logic does not write values back. QLineEdit::textEdited fires only on user
// edits, so plain line edits need no guard.
QWidget* TTageditor::richField(TRichField field, const QString& caption, const char* name) {
    const QString accessible = withoutColon(caption);
    QWidget* widget = nullptr;
    if (field == rf_comment) {
        auto* edit = named(new QPlainTextEdit(richPage_), accessible, name);
        // Tab moves focus to the next field instead of inserting a tab character into the comment.
        edit->setTabChangesFocus(true);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] {
            if (!refreshing_) {
                QString text = edit->toPlainText();
                // Line breaks are stored as CR LF. For example, "a\nb" typed in the edit reaches
                // the logic as "a\r\nb".
                text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                logic_.setRich(rf_comment, utf8Text(text));
            }
        });
        widget = edit;
    } else if (field == rf_genre) {
        auto* combo = named(new QComboBox(richPage_), accessible, name);
        combo->setEditable(true);
        for (const std::string& genre : TTageditorLogic::genrechoices())
            combo->addItem(qtText(genre));
        // The genre is free text in an editable combo, limited to the rich genre length. The inner
        // line edit gets its own accessible name because it takes focus itself.
        combo->lineEdit()->setMaxLength(static_cast<int>(richlimit(rf_genre)));
        combo->lineEdit()->setAccessibleName(accessible);
        connect(combo, &QComboBox::currentTextChanged, this, [this](const QString& text) {
            if (!refreshing_)
                logic_.setRich(rf_genre, utf8Text(text));
        });
        widget = combo;
    } else {
        auto* edit = named(new QLineEdit(richPage_), accessible, name);
        // A limit of 0 leaves the line edit at Qt's default maximum length.
        if (richlimit(field) > 0)
            edit->setMaxLength(static_cast<int>(richlimit(field)));
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { logic_.setRich(field, utf8Text(text)); });
        widget = edit;
    }
    // The widget is stored per field, so later code can reach each field's widget by its enum
    // value.
    richFields_[field] = widget;
    return widget;
}

QWidget* TTageditor::simpleField(TSimpleField field, const QString& caption, const char* name) {
    const QString accessible = withoutColon(caption);
    QWidget* widget = nullptr;
    // Unlike the rich page, this genre combo is not editable, so only the listed genre choices can
    // be picked.
    if (field == sf_genre) {
        auto* combo = named(new QComboBox(simplePage_), accessible, name);
        for (const std::string& genre : TTageditorLogic::genrechoices())
            combo->addItem(qtText(genre));
        connect(combo, &QComboBox::currentTextChanged, this, [this](const QString& text) {
            if (!refreshing_)
                logic_.setSimple(sf_genre, utf8Text(text));
        });
        widget = combo;
    } else {
        auto* edit = named(new QLineEdit(simplePage_), accessible, name);
        // Every simple field gets its length limit. There is no zero case here, unlike the rich
        // fields.
        edit->setMaxLength(static_cast<int>(simplelimit(field)));
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { logic_.setSimple(field, utf8Text(text)); });
        widget = edit;
    }
    simpleFields_[field] = widget;
    return widget;
}

// Both pages get the same row of tag buttons bound to their side. The simple side's object names
// carry a "1" suffix, so names stay distinct across the two pages.
QWidget* TTageditor::buildTagButtons(TTagSide side) {
    const bool rich = side == TTagSide::rich;
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(button(QStringLiteral("Aus Dateiname"),
                          rich ? "btnAusDateiname" : "btnAusDateiname1", box,
                          [this, side] { logic_.fromFileName(side); }));
    row->addWidget(button(QStringLiteral("Album aus Verzeichnis"),
                          rich ? "btnAlbumAusVerz" : "btnAlbumAusVerz1", box,
                          [this, side] { logic_.fromFolder(side); }));
    row->addWidget(button(QStringLiteral("Titel und Interpret tauschen"),
                          rich ? "btnTauschen" : "btnTauschen1", box,
                          [this, side] { logic_.swapTitleArtist(side); }));
    // The copy button points to the other side: rich copies to simple, and simple copies to rich.
    if (rich)
        row->addWidget(button(QStringLiteral("Kopiere zu komp. Tag"), "btnKopiereZuKompTag", box,
                              [this] { logic_.copyToSimple(); }));
    else
        row->addWidget(button(QStringLiteral("Kopiere zu Tag"), "btnKopiereZuTag", box,
                              [this] { logic_.copyToRich(); }));
    row->addWidget(button(QStringLiteral("Löschen"), rich ? "btnTagLoeschen" : "btnTagLoeschen1",
                          box, [this, side] { logic_.deleteTag(side); }));
    return box;
}

QWidget* TTageditor::buildRichPage() {
    // Assigned here, before any richField call, because the fields use richPage_ as their parent.
    richPage_ = named(new QWidget(this), QStringLiteral("Tag"), "tsTag");
    auto* form = new QFormLayout(richPage_);
    richKind_ = valueLabel("lblTagTyp", QStringLiteral("Tag"), richPage_);
    form->addRow(QStringLiteral("Tag:"), richKind_);
    form->addRow(QStringLiteral("Track:"),
                 richField(rf_track, QStringLiteral("Track:"), "edTrack"));
    form->addRow(QStringLiteral("Titel:"),
                 richField(rf_title, QStringLiteral("Titel:"), "edTitel"));
    form->addRow(QStringLiteral("Interpret:"),
                 richField(rf_artist, QStringLiteral("Interpret:"), "edInterpret"));
    form->addRow(QStringLiteral("Album:"),
                 richField(rf_album, QStringLiteral("Album:"), "edAlbum"));
    form->addRow(QStringLiteral("Jahr:"), richField(rf_year, QStringLiteral("Jahr:"), "edJahr"));
    form->addRow(QStringLiteral("Genre:"),
                 richField(rf_genre, QStringLiteral("Genre:"), "cbGenre"));
    form->addRow(QStringLiteral("Kommentar:"),
                 richField(rf_comment, QStringLiteral("Kommentar:"), "mmKommentar"));
    form->addRow(QStringLiteral("Komponist:"),
                 richField(rf_composer, QStringLiteral("Komponist:"), "edKomponist"));
    form->addRow(QStringLiteral("Orig. Interpret:"),
                 richField(rf_orgartist, QStringLiteral("Orig. Interpret:"), "edOrgInterpret"));
    form->addRow(QStringLiteral("Copyright:"),
                 richField(rf_copyright, QStringLiteral("Copyright:"), "edCopyright"));
    form->addRow(QStringLiteral("URL:"), richField(rf_url, QStringLiteral("URL:"), "edURL"));
    form->addRow(QStringLiteral("Encoder:"),
                 richField(rf_encoder, QStringLiteral("Encoder:"), "edEncoder"));
    form->addRow(QStringLiteral("BPM:"), richField(rf_bpm, QStringLiteral("BPM:"), "edBPM"));
    // The sync position is in milliseconds, from 0 to the largest int value, stepping 250 ms per
    // arrow press.
    synchpos_ = named(new QSpinBox(richPage_), QStringLiteral("Synch. Pos. (ms)"), "seSynchpos");
    synchpos_->setRange(0, 2147483647);
    synchpos_->setSingleStep(250);
    // valueChanged also fires when the value is set from the logic, hence the refreshing_ guard.
    connect(synchpos_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!refreshing_)
            logic_.setSynchpos(value);
    });
    form->addRow(QStringLiteral("Synch. Pos. (ms):"), synchpos_);
    form->addRow(buildTagButtons(TTagSide::rich));
    return richPage_;
}

QWidget* TTageditor::buildMorePage() {
    auto* page = named(new QWidget(this), QStringLiteral("Tag (weitere)"), "tsTagWeitere");
    auto* layout = new QVBoxLayout(page);
    moreList_ = named(new QListView(page), QStringLiteral("Tag (weitere)"), "lbWeitere");
    // The model keeps a reference to the logic's moretags vector, so the logic state must outlive
    // the model. The editor owns the model through a unique_ptr, and the list view only uses it.
    moreModel_ = std::make_unique<TTextListModel>(logic_.state().moretags);
    moreList_->setModel(moreModel_.get());
    moreList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Activating an entry passes its row number to the logic, which decides what to show for that
    // extra tag.
    connect(moreList_, &QListView::activated, this,
            [this](const QModelIndex& index) { logic_.showMoreTag(index.row()); });
    layout->addWidget(moreList_);
    return page;
}

QWidget* TTageditor::buildCoverPage() {
    auto* page = named(new QWidget(this), QStringLiteral("Cover"), "tsCover");
    auto* layout = new QVBoxLayout(page);
    coverList_ = named(new QListView(page), QStringLiteral("Cover"), "lbCover");
    coverModel_ = std::make_unique<TTextListModel>(logic_.state().covers);
    coverList_->setModel(coverModel_.get());
    coverList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The slot is tied to the current row of the selection model rather than to clicks, so
    // keyboard moves also select a cover. When the current index is cleared, row() is -1 and that
    // value is passed on. The guard keeps model resets from refreshes out of the logic.
    connect(coverList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                if (!refreshing_)
                    logic_.selectCover(index.row());
            });
    // The picture area has a minimum size of 160 by 160 and gets twice the list's height in the
    // page layout.
    coverImage_ = named(new QLabel(page), QStringLiteral("Coverbild"), "imgCover");
    coverImage_->setAlignment(Qt::AlignCenter);
    coverImage_->setMinimumSize(160, 160);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(QStringLiteral("hinzufügen"), "btnCoverHinzufuegen", page,
                              [this] { logic_.addCover(); }));
    // The export button is kept in a member, unlike the other cover buttons, so it can be reached
    // after the page is built.
    coverExport_ = button(QStringLiteral("Exportieren"), "btnCoverExportieren", page,
                          [this] { logic_.exportCover(); });
    buttons->addWidget(coverExport_);
    buttons->addWidget(button(QStringLiteral("Alle Löschen"), "btnCoverAlleLoeschen", page,
                              [this] { logic_.deleteAllCovers(); }));
    layout->addWidget(coverList_, 1);
    layout->addWidget(coverImage_, 2);
    layout->addLayout(buttons);
    return page;
}

QWidget* TTageditor::buildSimplePage() {
    // Assigned before simpleField runs, for the same parent reason as the rich page.
    simplePage_ = named(new QWidget(this), QStringLiteral("Abwärtskompatibler Tag"), "tsTag1");
    auto* form = new QFormLayout(simplePage_);
    simpleKind_ = valueLabel("lblTagTyp1", QStringLiteral("Tag"), simplePage_);
    form->addRow(QStringLiteral("Tag:"), simpleKind_);
    form->addRow(QStringLiteral("Track:"),
                 simpleField(sf_track, QStringLiteral("Track:"), "edTrack1"));
    form->addRow(QStringLiteral("Titel:"),
                 simpleField(sf_title, QStringLiteral("Titel:"), "edTitel1"));
    form->addRow(QStringLiteral("Interpret:"),
                 simpleField(sf_artist, QStringLiteral("Interpret:"), "edInterpret1"));
    form->addRow(QStringLiteral("Album:"),
                 simpleField(sf_album, QStringLiteral("Album:"), "edAlbum1"));
    form->addRow(QStringLiteral("Jahr:"), simpleField(sf_year, QStringLiteral("Jahr:"), "edJahr1"));
    form->addRow(QStringLiteral("Genre:"),
                 simpleField(sf_genre, QStringLiteral("Genre:"), "cbGenre1"));
    form->addRow(QStringLiteral("Kommentar:"),
                 simpleField(sf_comment, QStringLiteral("Kommentar:"), "edKommentar1"));
    form->addRow(buildTagButtons(TTagSide::simple));
    return simplePage_;
}

QWidget* TTageditor::buildSidePanel() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* stream = named(new QGroupBox(QStringLiteral("Streameigenschaften"), side),
                         QStringLiteral("Streameigenschaften"), "gbStream");
    auto* streamForm = new QFormLayout(stream);
    // Captions come from streamlabels() and object names from kStreamNames at the same index. Both
    // tables must therefore hold sl_count entries in the same order. Each label's accessible name
    // is its caption without the colon.
    for (int i = 0; i < sl_count; ++i) {
        const QString caption = QString::fromUtf8(streamlabels()[static_cast<size_t>(i)]);
        stream_[static_cast<size_t>(i)] =
            valueLabel(kStreamNames[static_cast<size_t>(i)], withoutColon(caption), stream);
        streamForm->addRow(caption, stream_[static_cast<size_t>(i)]);
    }
    layout->addWidget(stream);

    auto* facts =
        named(new QGroupBox(QStringLiteral("Datei"), side), QStringLiteral("Datei"), "gbDatei");
    auto* factsForm = new QFormLayout(facts);
    factType_ = valueLabel("lblTyp", QStringLiteral("Typ"), facts);
    factSize_ = valueLabel("lblGroesse", QStringLiteral("Größe"), facts);
    factTime_ = valueLabel("lblGeaendert", QStringLiteral("Geändert"), facts);
    factsForm->addRow(QStringLiteral("Typ:"), factType_);
    factsForm->addRow(QStringLiteral("Größe:"), factSize_);
    factsForm->addRow(QStringLiteral("Geändert:"), factTime_);
    layout->addWidget(facts);

    ratingArea_ = named(new QGroupBox(QStringLiteral("Wertung und Gruppen"), side),
                        QStringLiteral("Wertung und Gruppen"), "gbWertung");
    auto* area = new QVBoxLayout(ratingArea_);
    auto* ratingRow = new QHBoxLayout;
    ratingOn_ = named(new QCheckBox(QStringLiteral("Wertung"), ratingArea_),
                      QStringLiteral("Wertung"), "cbWertung");
    // toggled fires for programmatic setChecked too, so refreshes are filtered out by refreshing_.
    connect(ratingOn_, &QCheckBox::toggled, this, [this](bool on) {
        if (!refreshing_)
            logic_.setRatingOn(on);
    });
    rating_ = named(new QSlider(Qt::Horizontal, ratingArea_), QStringLiteral("Wertung (Skala)"),
                    "tbWertung");
    // The rating runs from 1 to 5. A page step of 1 makes Page Up and Page Down move by a single
    // point.
    rating_->setRange(1, 5);
    rating_->setPageStep(1);
    rating_->setTickPosition(QSlider::TicksBelow);
    connect(rating_, &QSlider::valueChanged, this, [this](int value) {
        if (!refreshing_)
            logic_.setRating(value);
    });
    ratingRow->addWidget(ratingOn_);
    ratingRow->addWidget(rating_, 1);
    area->addLayout(ratingRow);

    auto* groupRow = new QHBoxLayout;
    groupChoice_ = named(new QComboBox(ratingArea_), QStringLiteral("Gruppe"), "cbGruppe");
    groupChoice_->setEditable(true);
    groupChoice_->lineEdit()->setAccessibleName(QStringLiteral("Gruppe"));
    // The combo, its line edit and the group table all send their events through this editor's
    // eventFilter before they reach the widget.
    groupChoice_->installEventFilter(this);
    groupChoice_->lineEdit()->installEventFilter(this);
    groupRow->addWidget(groupChoice_, 1);
    groupRow->addWidget(button(QStringLiteral("hinzuf."), "btnGruppeHinzu", ratingArea_,
                               [this] { logic_.addGroup(utf8Text(groupChoice_->currentText())); }));
    groupRow->addWidget(button(QStringLiteral("entf."), "btnGruppeEntf", ratingArea_,
                               [this] { logic_.removeGroup(selectedGroup()); }));
    area->addLayout(groupRow);
    groupList_ = named(new QTableView(ratingArea_), QStringLiteral("Gruppen"), "lvGruppen");
    groupModel_ = std::make_unique<TGroupModel>(logic_.state().groups);
    groupList_->setModel(groupModel_.get());
    // Whole-row, single selection keeps exactly one group chosen at most, as the remove button
    // expects.
    groupList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    groupList_->setSelectionMode(QAbstractItemView::SingleSelection);
    groupList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    groupList_->horizontalHeader()->setStretchLastSection(true);
    groupList_->verticalHeader()->hide();
    groupList_->installEventFilter(this);
    connect(groupList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                // The tooltip shows the group name from column 0 of the current row, whichever
                // column was clicked. It is cleared when no row is current.
                groupList_->setToolTip(
                    index.isValid()
                        ? groupModel_->data(index.siblingAtColumn(0), Qt::DisplayRole).toString()
                        : QString());
            });
    area->addWidget(groupList_, 1);
    layout->addWidget(ratingArea_, 1);
    return side;
}

QWidget* TTageditor::buildButtons() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // toggled also fires on refresh, hence the guard.
    unicode_ = named(new QCheckBox(QStringLiteral("Unicode Tags"), box),
                     QStringLiteral("Unicode Tags"), "cbUnicode");
    connect(unicode_, &QCheckBox::toggled, this, [this](bool on) {
        if (!refreshing_)
            logic_.setUnicode(on);
    });
    row->addWidget(unicode_);
    row->addWidget(
        button(QStringLiteral("Ändern"), "btnUmbenennen", box, [this] { logic_.rename(); }));
    row->addWidget(
        button(QStringLiteral("Abspielen"), "btnAbspielen", box, [this] { logic_.play(); }));
    row->addWidget(button(QStringLiteral("Mehr"), "btnMehr", box, [this] { logic_.properties(); }));
    row->addWidget(button(QStringLiteral("Scannen"), "btnScannen", box, [this] { logic_.scan(); }));
    // The stretch pushes the navigation buttons, Ok and Abbruch to the right edge.
    row->addStretch(1);
    prev_ =
        button(QStringLiteral("Vorherige"), "btnVorherige", box, [this] { logic_.vorherige(); });
    next_ = button(QStringLiteral("Nächste"), "btnNaechste", box, [this] { logic_.naechste(); });
    row->addWidget(prev_);
    row->addWidget(next_);
    auto* ok = button(QStringLiteral("Ok"), "btnOk", box, [this] { logic_.ok(); });
    // As the default button, Ok is triggered by Enter in a dialog.
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(
        button(QStringLiteral("Abbruch"), "btnAbbruch", box, [this] { logic_.abbruch(); }));
    return box;
}

QWidget* TTageditor::buildStatusPanel() {
    // The status panel is hidden until shown. It holds a fixed "please wait" line and a second
    // label whose text can change.
    statusPanel_ = named(new QFrame(this), QStringLiteral("Status"), "pnlStatus");
    statusPanel_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(statusPanel_);
    auto* wait = new QLabel(qtText(temsg::kBitteWarten), statusPanel_);
    wait->setAlignment(Qt::AlignCenter);
    statusLine_ = named(new QLabel(statusPanel_), QStringLiteral("Statuszeile"), "lblStatus");
    statusLine_->setAlignment(Qt::AlignCenter);
    layout->addWidget(wait);
    layout->addWidget(statusLine_);
    statusPanel_->hide();
    return statusPanel_;
}

}  // namespace pk
