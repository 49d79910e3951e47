// Pages "Sucheinstellungen" (with the two column lists) and "Design" (the style list with its
// preview, the list fonts and the scaling, which act at once).
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QListView>
#include <QSlider>
#include <QStringListModel>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>

#include "app/konfigdialog_messages.h"
#include "app/ui/frmkonfig_bind.h"
#include "app/ui/konfig_models.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// The values 0 to 3 follow the order of the command and name arrays in pageSearch. Its loop hands
// its index straight to moveColumn, so reordering either side changes which button does what.
enum ColumnCommand { addColumn, removeColumn, upColumn, downColumn };

// Puts a caption above a table in its own vertical box and adds the box to layout with stretch 1,
// so the two lists share the width evenly. Whole rows are selected, one at a time, and the label
// is the table's buddy.
QTableView* columnView(QBoxLayout* layout, std::string_view caption, const char* name,
                       QAbstractItemModel* model) {
    auto* box = new QVBoxLayout;
    auto* label = new QLabel(konfigText(caption));
    auto* view = new QTableView;
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(konfigText(caption));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    label->setBuddy(view);
    box->addWidget(label);
    box->addWidget(view, 1);
    layout->addLayout(box, 1);
    return view;
}

// Returns the current row, or -1 when the view has no current index.
int selectedRow(QTableView* view) {
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// A negative row is ignored, so a -1 from a column operation leaves the view's current index
// untouched.
void selectRow(QTableView* view, int row) {
    if (row >= 0)
        view->setCurrentIndex(view->model()->index(row, 0));
}

}  // namespace

QWidget* Tfrmkonfig::pageSearch() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    bind_->check(l, "eingabeloeschen", "Eingabe nach Suche löschen",
                 &RKonfigDialogValues::eingabeloeschen);
    QPushButton* history = TBinder::button(l, "Suchhistory löschen", "btnSuchHistoryReset");
    connect(history, &QPushButton::clicked, this, [this] {
        if (hooks_.clearSearchHistory)
            hooks_.clearSearchHistory();
    });
    bind_->check(l, "zusatzinfosladen", "Zusatzinformationen",
                 &RKonfigDialogValues::zusatzinfosladen);
    auto* mode = new QHBoxLayout;
    // The three radio buttons share the int field spalten, with the values 0, 1 and 2.
    bind_->radio(mode, "rgSpaltenKombiniert", "Kombiniert", &RKonfigDialogValues::spalten, 0);
    bind_->radio(mode, "rgSpaltenEine", "Eine Spalte", &RKonfigDialogValues::spalten, 1);
    bind_->radio(mode, "rgSpaltenMehrere", "Mehrere Spalten", &RKonfigDialogValues::spalten, 2);
    l->addLayout(mode);

    auto* lists = new QHBoxLayout;
    // Both models read the same values_.columns; the flag picks the shown list (true) or the
    // available one (false). This is why moveColumn reloads both after any change.
    shownColumns_ = new TZinfColumnModel(values_.columns, true, this);
    availableColumns_ = new TZinfColumnModel(values_.columns, false, this);
    ListView_zauswahl_ =
        columnView(lists, "angezeigte Felder (Spalten):", "ListView_zauswahl", shownColumns_);
    // Shown columns open an editor on double-click or the edit key; the available list below is
    // not editable.
    ListView_zauswahl_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                        QAbstractItemView::EditKeyPressed);
    connect(ListView_zauswahl_, &QAbstractItemView::activated, this, [this](const QModelIndex& i) {
        ListView_zauswahl_->edit(shownColumns_->index(i.row(), 0));  // Enter edits the width
    });
    auto* buttons = new QVBoxLayout;
    const std::pair<const char*, const char*> commands[] = {{"<<", "Feld hinzufügen"},
                                                            {">>", "Feld entfernen"},
                                                            {"↑", "nach oben"},
                                                            {"↓", "nach unten"}};
    const char* names[] = {"bzhinzu", "bzweg", "bzhoch", "bzrunter"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = TBinder::button(buttons, commands[i].first, names[i], commands[i].second);
        // Each button passes its array index i as the ColumnCommand; for example "↑" at index 2
        // runs upColumn.
        connect(b, &QPushButton::clicked, this, [this, i] { moveColumn(i); });
    }
    buttons->addStretch(1);
    lists->addLayout(buttons);
    ListView_zverfuegbar_ =
        columnView(lists, "verfügbare Felder:", "ListView_zverfuegbar", availableColumns_);
    ListView_zverfuegbar_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Activating an available field adds it, just like "<<".
    connect(ListView_zverfuegbar_, &QAbstractItemView::activated, this,
            [this] { moveColumn(addColumn); });
    l->addLayout(lists, 1);

    auto* click = new QGroupBox(QStringLiteral("Doppelklick"));
    auto* c = new QVBoxLayout(click);
    bind_->radio(c, "doppelklick_mp3_hinzufuegen",
                 "Mediendatei zur Playliste des Players hinzufügen",
                 &RKonfigDialogValues::doppelklick_mp3_starten, false);
    bind_->radio(c, "doppelklick_mp3_starten", "Mediendatei im Player öffnen und wiedergeben",
                 &RKonfigDialogValues::doppelklick_mp3_starten, true);
    bind_->check(c, "doppelklickwarnenwennlaueft", "warnen wenn Player aktiv",
                 &RKonfigDialogValues::doppelklickwarnenwennlaueft);
    l->addWidget(click);
    return page;
}

// Each TZinfColumns operation takes the selected row of its source list and returns the row to
// select afterwards. After a remove, that row is selected in the available list; after every other
// command it is selected in the shown list, and default covers downColumn. Example: "↓" with shown
// row 2 selected calls moveDown(2), and the returned row is selected in the shown list once both
// models have reloaded.
void Tfrmkonfig::moveColumn(int command) {
    TZinfColumns& c = values_.columns;
    int row = -1;
    QTableView* select = ListView_zauswahl_;
    switch (command) {
        case addColumn:
            row = c.add(selectedRow(ListView_zverfuegbar_));
            break;
        case removeColumn:
            row = c.remove(selectedRow(ListView_zauswahl_));
            select = ListView_zverfuegbar_;
            break;
        case upColumn:
            row = c.moveUp(selectedRow(ListView_zauswahl_));
            break;
        default:
            row = c.moveDown(selectedRow(ListView_zauswahl_));
            break;
    }
    // Both views draw from values_.columns, so both models reload before the selection is set,
    // because the returned row refers to the reloaded lists.
    shownColumns_->reload();
    availableColumns_->reload();
    selectRow(select, row);
}

QWidget* Tfrmkonfig::pageDesign() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* styles = new QHBoxLayout;
    styles_ = new QStringListModel(this);
    ListBox_Styles_ = new QListView;
    ListBox_Styles_->setObjectName(QStringLiteral("ListBox_Styles"));
    ListBox_Styles_->setAccessibleName(QStringLiteral("Stile"));
    ListBox_Styles_->setModel(styles_);
    ListBox_Styles_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click and an activation both lead to styleChosen, so the preview follows a mouse or
    // keyboard choice alike.
    connect(ListBox_Styles_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { styleChosen(index.data().toString()); });
    connect(ListBox_Styles_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { styleChosen(index.data().toString()); });
    styles->addWidget(ListBox_Styles_);
    auto* right = new QVBoxLayout;
    // lbSelStyle_ starts empty and shows the name that styleChosen last accepted.
    lbSelStyle_ = TBinder::text(right, "", "lbSelStyle");
    lbSelStyle_->setAccessibleName(QStringLiteral("gewählter Stil"));
    pnlstylepreview_ = new QFrame;
    pnlstylepreview_->setObjectName(QStringLiteral("pnlstylepreview"));
    pnlstylepreview_->setAccessibleName(QStringLiteral("Vorschau"));
    pnlstylepreview_->setFrameShape(QFrame::StyledPanel);
    pnlstylepreview_->setMinimumSize(240, 160);
    // The preview frame gets a layout of its own, which styleChosen fetches through layout() to
    // add each new preview.
    new QVBoxLayout(pnlstylepreview_);
    right->addWidget(pnlstylepreview_, 1);
    styles->addLayout(right, 1);
    l->addLayout(styles, 1);

    // These act at once, and "Abbrechen" keeps them. Showing the dialog sets what is in use.
    auto atOnce = [this](QCheckBox* box, bool RKonfig::*setting, bool font) {
        connect(box, &QCheckBox::toggled, this, [this, setting, font](bool on) {
            if (konfig().*setting == on)
                return;
            konfigUpdate([&](RKonfig& cfg) { cfg.*setting = on; });
            if (font && hooks_.listFontChanged)
                hooks_.listFontChanged();
        });
    };
    atOnce(bind_->check(l, "listefettdrucken_wahl", "Mediendateien in Fettschrift ausgeben",
                        &RKonfigDialogValues::listefettdrucken_wahl),
           &RKonfig::listefettdrucken, true);
    atOnce(bind_->check(l, "listegrossdrucken_wahl", "Mediendateien in größerer Schrift ausgeben",
                        &RKonfigDialogValues::listegrossdrucken_wahl),
           &RKonfig::listegrossdrucken, true);
    atOnce(bind_->check(l, "dpiscaling_wahl", "Anpassung an hochauflösende Monitore",
                        &RKonfigDialogValues::dpiscaling_wahl),
           &RKonfig::dpiscaling, false);
    return page;
}

// A few controls drawn in the chosen style, replacing the earlier preview.
void Tfrmkonfig::styleChosen(const QString& name) {
    // The separator entry in the list is not a style and is ignored.
    if (name == konfigText(konfigmsg::kStyleSeparator))
        return;
    lbSelStyle_->setText(name);
    // The earlier preview is deleted together with its child widgets and the style it owns.
    delete preview_;
    preview_ = new QWidget(pnlstylepreview_);
    preview_->setObjectName(QStringLiteral("stylepreview"));
    // QStyleFactory::create returns null for a name it does not know; the preview then keeps the
    // default style.
    QStyle* style = QStyleFactory::create(name);
    auto* l = new QVBoxLayout(preview_);
    l->addWidget(new QPushButton(QStringLiteral("Schaltfläche")));
    l->addWidget(new QCheckBox(QStringLiteral("Auswahl")));
    auto* combo = new QComboBox;
    combo->addItem(name);
    l->addWidget(combo);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setValue(50);
    l->addWidget(slider);
    // The style is parented to preview_, so it is deleted along with it. It is also set on every
    // child, because a widget's style does not pass on to its children.
    if (style) {
        style->setParent(preview_);
        preview_->setStyle(style);
        for (QWidget* child : preview_->findChildren<QWidget*>())
            child->setStyle(style);
    }
    pnlstylepreview_->layout()->addWidget(preview_);
}

}  // namespace pk
