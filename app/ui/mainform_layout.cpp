// The main window's widgets: search controls with the button column, tool bar, result grid
// with the column-width button, the play buttons and the player console.
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ui/app_icon.h"
#include "app/ui/mainform.h"
#include "app/ui/program_windows.h"
#include "app/ui/waitpanel.h"
#include "platform/ui/two_half_button.h"
#include "playback/ui/mpc_panel.h"
#include "search/resultgrid/resultgrid_sort_messages.h"
#include "search/ui/search_panel.h"
#include "search/ui/sort_menu.h"

namespace pk {

namespace {

// Reads exactly `text.size()` bytes, so the view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The caption serves as both the visible text and the accessible name; `name` becomes the object
// name the widget can be found by.
QPushButton* button(std::string_view caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(qs(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(qs(caption));
    return b;
}

// The tool bar's pictures: a short sign on a plain tile.
QIcon signIcon(const QString& sign) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(235, 235, 225));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(sign.size() > 2 ? 8 : 11);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, sign);
    return QIcon(pixmap);
}

// Indexed in step with kToolButtons in buildToolBar. The order of the two must match, and
// kToolButtons may have at most 18 entries, since kToolSigns[i] is read for every i below
// kToolButtons.size().
constexpr std::array<const char*, 18> kToolSigns{"▶",  "#",  "-",   "Tag", "i",   "+",
                                                 "++", "--", "+P",  "*P",  "K/V", "K!",
                                                 "X",  "XX", "Ord", "Dr",  "Exp", "Zeit"};

// Pointing at a tool button keeps the current row visible, as a click does.
class TPointFilter : public QObject {
  public:
    // The filter belongs to its QObject parent and is deleted with it.
    TPointFilter(QObject* parent, std::function<void()> pointed)
        : QObject(parent), pointed_(std::move(pointed)) {}

  protected:
    // Enter arrives each time the pointer moves onto the watched widget. The base result is passed
    // on, so the button still gets its hover and click events.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter)
            pointed_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> pointed_;
};

}  // namespace

// Top to bottom: search panel with the button column, tool bar, hidden logo, grid holder, console
// row, player console. The grid holder alone gets stretch 1, so it takes any extra height. The
// grid view itself is added later by openResultGrid, below the column-button row.
void TMainform::buildLayout() {
    setWindowIcon(plattenkisteIcon());
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* top = new QHBoxLayout;
    search_ = new TSearchPanel(central);
    top->addWidget(search_, 1);
    top->addWidget(buildButtonColumn());
    layout->addLayout(top);

    // buildToolBar assigns toolBar_, so it must run before the bar is added to the layout.
    buildToolBar();
    layout->addWidget(toolBar_);

    logo_ = new QLabel(central);
    logo_->setObjectName(QStringLiteral("startlogo"));
    logo_->setAlignment(Qt::AlignCenter);
    logo_->hide();
    layout->addWidget(logo_);

    gridHolder_ = new QWidget(central);
    gridHolder_->setObjectName(QStringLiteral("ergebnisbereich"));
    auto* gridLayout = new QVBoxLayout(gridHolder_);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // Its caption is two arrows: a screen reader names it by its hint.
    columnButton_ =
        new TTwoHalfButton(qs(mainbutton::kSpaltenbreite), QStringLiteral("verbreitern"),
                           QStringLiteral("verschmälern"), true, gridHolder_);
    columnButton_->setObjectName(QStringLiteral("bspaltenbreite"));
    columnButton_->setToolTip(QStringLiteral("Spaltenbreite der Zusatzinformationen"));
    columnButton_->setAccessibleName(columnButton_->toolTip());
    auto* columnRow = new QHBoxLayout;
    // The stretch pushes the column-width button to the right edge.
    columnRow->addStretch(1);
    columnRow->addWidget(columnButton_);
    gridLayout->addLayout(columnRow);
    layout->addWidget(gridHolder_, 1);

    layout->addWidget(buildConsoleRow());
    // setConsoleShown touches playerConsole_ together with the widgets of the console row, so it
    // may only be called once both exist.
    playerConsole_ = new TMPCPanel(central);
    layout->addWidget(playerConsole_);
    setCentralWidget(central);

    // Both are children of the central widget without being in the layout, so they take no place
    // in the column of widgets.
    sortMenu_ = new TSortMenu(rgsortmsg::kArten, central);
    waitPanel_ = new TWaitPanel(central);
}

QWidget* TMainform::buildButtonColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("knoepfe"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each button is connected with `this` as context, so its handler is dropped when the main
    // window is destroyed.
    auto add = [&](std::string_view caption, const char* name, auto then) {
        QPushButton* b = button(caption, name, column);
        layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, then);
        return b;
    };
    add(mainbutton::kIndex, "bindex", [this] { showWindow("Tindexverwaltung", true); });
    add(mainbutton::kKonfig, "bkonfig", [this] { showWindow("Tfrmkonfig", true); });
    add(mainbutton::kAlle, "balle", [this] { searchAll(); });
    add(mainbutton::kAlben, "balben", [this] {
        // A toggle: an open album window is hidden and a closed one is shown. Without windows_,
        // the window is asked to show.
        showWindow("TAlbenExplorer", !(windows_ && windows_->isVisible("TAlbenExplorer")));
    });
    add(mainbutton::kSortieren, "bsortieren", [this] { openSortMenu(); });
    add(mainbutton::kPlayliste, "bplayliste", [this] {
        showWindow("Tuserplayliste", !(windows_ && windows_->isVisible("Tuserplayliste")));
    });
    add(mainbutton::kInfo, "binfo", [this] { showWindow("Tinfoform", true); });
    // The stretch keeps the buttons packed at the top of the column.
    layout->addStretch(1);
    return column;
}

void TMainform::buildToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setAccessibleName(QStringLiteral("Werkzeugleiste"));
    toolBar_->setIconSize(QSize(24, 24));
    // A single filter serves every tool button and is owned by the tool bar.
    auto* pointed = new TPointFilter(toolBar_, [this] { keepCurrentRowVisible(); });
    for (size_t i = 0; i < kToolButtons.size(); ++i) {
        const RToolButton& tool = kToolButtons[i];
        QAction* action =
            toolBar_->addAction(signIcon(QString::fromUtf8(kToolSigns[i])), qs(tool.hint));
        // The names run from ToolButton1 up, one higher than the array index.
        action->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
        action->setToolTip(qs(tool.hint));
        // Enter events go to the QToolButton made for the action, not to the action. So the widget
        // gets the name, the accessible name and the filter.
        QWidget* widget = toolBar_->widgetForAction(action);
        widget->setObjectName(action->objectName());
        widget->setAccessibleName(qs(tool.hint));
        widget->installEventFilter(pointed);
        // The command is captured by value, and the current row is made visible before the command
        // runs.
        connect(action, &QAction::triggered, this, [this, command = tool.action] {
            keepCurrentRowVisible();
            run(command);
        });
    }
}

QWidget* TMainform::buildConsoleRow() {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("abspielknoepfe"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The four play buttons share one container so that setConsoleShown can hide or show them
    // together.
    consoleButtons_ = new QWidget(row);
    auto* buttons = new QHBoxLayout(consoleButtons_);
    buttons->setContentsMargins(0, 0, 0, 0);
    QPushButton* previous = button(mainbutton::kVorher, "bvorher", consoleButtons_);
    QPushButton* next = button(mainbutton::kNaechst, "bnaechst", consoleButtons_);
    QPushButton* play = button(mainbutton::kAbspielen, "babspielen", consoleButtons_);
    play->setToolTip(qs(mainbutton::kAbspielenHint));
    QPushButton* hide = button(mainbutton::kConsoleHide, "bplayerkontrweg", consoleButtons_);
    hide->setAccessibleName(QStringLiteral("Playerkontrolle ausblenden"));
    for (QPushButton* b : {previous, next, play, hide})
        buttons->addWidget(b);
    layout->addWidget(consoleButtons_);
    layout->addStretch(1);
    consoleShowButton_ = button(mainbutton::kConsoleShow, "bplayerkontr", row);
    // Hidden at first, since the console starts out shown.
    consoleShowButton_->hide();
    layout->addWidget(consoleShowButton_);
    connect(previous, &QPushButton::clicked, this, [this] {
        // commands_ is set only in openResultGrid; until then the play buttons do nothing.
        if (commands_)
            commands_->previous();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        if (commands_)
            commands_->next();
    });
    connect(play, &QPushButton::clicked, this, [this] {
        if (commands_)
            commands_->continuousPlay();
    });
    connect(hide, &QPushButton::clicked, this, [this] { setConsoleShown(false); });
    connect(consoleShowButton_, &QPushButton::clicked, this, [this] { setConsoleShown(true); });
    return row;
}

// "X" hides the console with its play buttons, "Playerkontr." brings them back.
void TMainform::setConsoleShown(bool shown) {
    playerConsole_->setVisible(shown);
    consoleButtons_->setVisible(shown);
    // The show button is visible exactly when the console and its buttons are hidden.
    consoleShowButton_->setVisible(!shown);
}

}  // namespace pk
