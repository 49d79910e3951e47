/*
 * Builds the album explorer window and ties it to TAlbumExplorer for the album list and its
 * commands, and to the host for the search itself. Enter, a history entry, a mode button, "Alle"
 * and "Stöbern" become searchWanted signals carrying the input text, and refresh reloads the grid
 * model, the hit label and the history once the list has changed. The window watches the main
 * window it is docked to and moves and resizes with it, and watches the album list for Enter and
 * resizes. Mode buttons are checked from the configuration with signals blocked, so only a choice
 * by the user starts a search.
 */
#include "search/ui/albenexplorer.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/actiontrace.h"
#include "search/albums/album_explorer.h"
#include "search/query/search_input.h"
#include "search/query/search_messages.h"
#include "search/ui/albumgrid_model.h"
#include "search/ui/resultgrid_model.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Converts by explicit length, so views that are not null-terminated convert whole.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Widget>
Widget* named(Widget* widget, std::string_view objectName, std::string_view accessibleName) {
    widget->setObjectName(qs(objectName));
    widget->setAccessibleName(qs(accessibleName));
    return widget;
}

}  // namespace

// Qt::Window keeps the widget a top-level window despite the parent. Controls come before commands
// because buildCommands adds actions to grid_, and refresh needs the model.
TAlbenExplorer::TAlbenExplorer(TAlbumExplorer& albums, TDbDynGrid& index, TAlbumExplorerHost& host,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), albums_(albums), index_(index), host_(host) {
    setWindowTitle(QStringLiteral("Albenexplorer"));
    setMinimumSize(kExplorerMinWidth, kExplorerMinHeight);
    buildControls();
    buildCommands();
    refresh();
}

// dock_ is a QPointer and is null once the main window has gone; otherwise the filter is taken off
// it so it never calls into this destroyed widget.
TAlbenExplorer::~TAlbenExplorer() {
    if (dock_)
        dock_->removeEventFilter(this);
}

void TAlbenExplorer::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    input_ = named(new QComboBox(this), "Albumeingabe", "Album");
    input_->setEditable(true);
    // Typed text is never added as an item; the items come only from the history in fillHistory.
    input_->setInsertPolicy(QComboBox::NoInsert);
    input_->setMaxVisibleItems(20);
    layout->addWidget(input_);
    // Enter searches only with a non-empty term, while choosing a history entry always searches.
    connect(input_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (!term().empty())
            Q_EMIT searchWanted(term());
    });
    connect(input_, &QComboBox::activated, this, [this] { Q_EMIT searchWanted(term()); });

    // Two rows of two: the docked window is too narrow for four captions side by side.
    auto* modeRow = new QWidget(this);
    auto* modeLayout = new QGridLayout(modeRow);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    modes_ = new QButtonGroup(this);
    // Button ids are the indices into kAlbumModes; two per row, so mode 3 sits in row 1, column 1.
    for (int i = 0; i < static_cast<int>(std::size(kAlbumModes)); ++i) {
        const RAlbumMode& mode = kAlbumModes[i];
        auto* button =
            named(new QRadioButton(qs(mode.caption), modeRow), mode.objectName, mode.caption);
        modes_->addButton(button, i);
        modeLayout->addWidget(button, i / 2, i % 2);
    }
    // A click, the arrow keys and an accessibility press all check the button.
    connect(modes_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // idToggled also fires for the button being unchecked; only the checked one starts a
        // search, so a switch searches once.
        if (!checked)
            return;
        TAlbumExplorer::chooseMode(kAlbumModes[id]);
        Q_EMIT searchWanted(term());
    });
    layout->addWidget(modeRow);

    auto* row = new QHBoxLayout;
    auto* all = named(new QPushButton(QStringLiteral("Alle"), this), "balle", "Alle");
    connect(all, &QPushButton::clicked, this, [this] {
        setTerm(std::string(kAlleSuchbegriff));
        Q_EMIT searchWanted(term());
    });
    auto* browse = named(new QPushButton(QStringLiteral("Stöbern"), this), "bstoebern", "Stöbern");
    // The search is asked for only when albums_.browse agrees; browsePending_ is set first so it
    // is already true when the host handles the search.
    connect(browse, &QPushButton::clicked, this, [this] {
        if (albums_.browse(host_)) {
            browsePending_ = true;
            setTerm(std::string(kAlleSuchbegriff));
            Q_EMIT searchWanted(term());
        }
    });
    row->addWidget(all);
    row->addWidget(browse);
    layout->addLayout(row);

    model_ = new TAlbumGridModel(albums_.grid(), this);
    grid_ = named(new QTableView(this), "Albengrid", "Alben");
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setShowGrid(false);
    grid_->setWordWrap(false);
    // Lets eventFilter see Enter and resizes on the list.
    grid_->installEventFilter(this);
    connect(grid_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { albums_.choose(at.row(), host_); });
    layout->addWidget(grid_, 1);

    hits_ = named(new QLabel(this), "lbltreffer", "Treffer");
    layout->addWidget(hits_);
}

// The album commands: the list's context menu, also reached by the menu key.
void TAlbenExplorer::buildCommands() {
    // The actions added to the grid make up its context menu.
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto add = [this](const char* caption, auto then) {
        auto* action = new QAction(QString::fromUtf8(caption), grid_);
        connect(action, &QAction::triggered, this, then);
        grid_->addAction(action);
    };
    add("Dateien dieses Albums zeigen", [this] { albums_.choose(currentAlbumRow(), host_); });
    add("Dateien dieses Albums zur Playliste hinzufügen",
        [this] { albums_.appendToPlaylist(currentAlbumRow(), host_); });
    add("Cover anzeigen", [this] { albums_.showCover(currentAlbumRow(), index_, host_); });
    add("Verzeichnis im Explorer öffnen",
        [this] { albums_.openFolder(currentAlbumRow(), index_, host_); });
}

// -1 when no row is current; the album commands receive this value as it is.
int32_t TAlbenExplorer::currentAlbumRow() const {
    return grid_->currentIndex().isValid() ? grid_->currentIndex().row() : -1;
}

// Rows outside the model are ignored.
void TAlbenExplorer::selectAlbumRow(int32_t row) {
    if (row >= 0 && row < model_->rowCount())
        grid_->setCurrentIndex(model_->index(row, 0));
}

std::string TAlbenExplorer::term() const {
    return input_->currentText().toStdString();
}

void TAlbenExplorer::setTerm(const std::string& text) {
    input_->setEditText(QString::fromStdString(text));
}

void TAlbenExplorer::refresh() {
    model_->reload();
    hits_->setText(QString::fromStdString(albums_.hitLabel()));
    // A row is selected only when none is current, so a current row that is still valid survives a
    // reload.
    if (model_->rowCount() > 0 && !grid_->currentIndex().isValid())
        grid_->setCurrentIndex(model_->index(0, 0));
    fillHistory();
}

// The drop-down shows the history; the typed text stays.
void TAlbenExplorer::fillHistory() {
    const QString typed = input_->currentText();
    // Clearing the combo box also clears its edit text and would emit signals; blocking them and
    // restoring the text keeps the typed term and starts no search.
    input_->blockSignals(true);
    input_->clear();
    for (const std::string& entry : TAlbumExplorer::history())
        input_->addItem(QString::fromStdString(entry));
    input_->setEditText(typed);
    input_->blockSignals(false);
}

void TAlbenExplorer::browseAfterSearch() {
    browsePending_ = false;
    albums_.browseLoaded(host_);
}

// Checks the button whose mode letter is the configured Suchalbum; with signals blocked idToggled
// does not fire, so no mode change and no search follow. With no matching letter the checked
// button stays as it was.
void TAlbenExplorer::checkConfiguredMode() {
    const char32_t letter = konfig().Suchalbum;
    for (int i = 0; i < static_cast<int>(std::size(kAlbumModes)); ++i) {
        if (kAlbumModes[i].letter == letter) {
            modes_->blockSignals(true);
            modes_->button(i)->setChecked(true);
            modes_->blockSignals(false);
        }
    }
}

void TAlbenExplorer::applyListFont() {
    const RKonfig& cfg = konfig();
    // The base font is the main window's when docked, else the application font; the row height
    // follows the list font.
    const QFont font = listfont(dock_ ? dock_->font() : QApplication::font(), cfg.listefettdrucken,
                                cfg.listegrossdrucken);
    model_->setListFont(font);
    grid_->verticalHeader()->setDefaultSectionSize(resultrowheight(font));
    // The single column fills the viewport less 50 pixels, never below 0; a 300-pixel viewport
    // gives 250.
    grid_->setColumnWidth(0, std::max(0, grid_->viewport()->width() - 50));
}

void TAlbenExplorer::showExplorer(bool visible) {
    // Placement and font are set even when hiding, so the window is in place the next time it
    // shows.
    follow(true);
    applyListFont();
    if (!visible)
        return;
    setTerm({});
    fillHistory();
    checkConfiguredMode();
    show();
    raise();
    grid_->setFocus();
}

// The filter moves from the old to the new main window; nullptr just undocks.
void TAlbenExplorer::dockTo(QWidget* mainWindow) {
    if (dock_)
        dock_->removeEventFilter(this);
    dock_ = mainWindow;
    if (dock_)
        dock_->installEventFilter(this);
}

void TAlbenExplorer::follow(bool resize) {
    if (!dock_)
        return;
    const QRect frame = dock_->frameGeometry();
    const QScreen* screen = dock_->screen();
    // Left, top and width come from the frame, the height from the main window's inner height;
    // without a screen 96 DPI is assumed.
    const RExplorerPlace place =
        explorerplace(frame.left(), frame.top(), frame.width(), dock_->height(),
                      screen ? screen->logicalDotsPerInch() : 96.0);
    move(place.left, place.top);
    // A move alone keeps the size; a resize sets the width and a height of at least
    // kExplorerMinHeight.
    if (resize) {
        setMinimumWidth(place.width);
        this->resize(place.width, std::max(place.height, kExplorerMinHeight));
    }
}

bool TAlbenExplorer::eventFilter(QObject* watched, QEvent* event) {
    // Follows the main window only while visible; showExplorer catches up when showing.
    if (watched == dock_ && isVisible()) {
        if (event->type() == QEvent::Move)
            follow(false);
        else if (event->type() == QEvent::Resize)
            follow(true);
    }
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            albums_.choose(currentAlbumRow(), host_);
            // Enter on the list opens the current album and is consumed; every other event goes on
            // to the default handling.
            return true;
        }
    }
    if (watched == grid_ && event->type() == QEvent::Resize)
        grid_->setColumnWidth(0, std::max(0, grid_->viewport()->width() - 50));
    return QWidget::eventFilter(watched, event);
}

void TAlbenExplorer::closeEvent(QCloseEvent* event) {
    // Traces the close before the default close handling.
    trace(suchmsg::kTraceExplorerClose);
    QWidget::closeEvent(event);
}

}  // namespace pk
