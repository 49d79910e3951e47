/*
 * Builds the floating loop window and hands every user action to the Tloopmenue it owns, which
 * drives the window back through the TLoopView getters and setters below. Each field row holds a
 * time text field, a time label and an up and a down arrow. Pressing an arrow passes its direction
 * to the logic, and the arrow timer then sends repeated ticks for as long as the logic keeps it
 * running. The store row lists saved loops and offers load, save and delete on the selected name.
 */
#include "playback/ui/loop_window_qt.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "playback/console/console_messages.h"
#include "playback/loops/loop_messages.h"

namespace pk {

namespace {

inline constexpr const char* kActivate = "Loop aktivieren / aktualisieren";
inline constexpr const char* kDeactivate = "Loop deaktivieren";
inline constexpr const char* kLoad = "laden";
inline constexpr const char* kSave = "speichern";
inline constexpr const char* kDelete = "löschen";

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// No parent, plus the tool and stay-on-top flags, makes this a separate small window kept above
// the others.
TLoopWindow::TLoopWindow(TLoopStates& states, std::function<std::string(int)> playerfile,
                         QWidget* placeBelow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), placeBelow_(placeBelow) {
    setObjectName(QStringLiteral("loopmenue"));
    // The caption is built with an explicit length, so it does not rely on a terminating null
    // character.
    setWindowTitle(QString::fromUtf8(loopmsg::kCaption.data(),
                                     static_cast<qsizetype>(loopmsg::kCaption.size())));
    // The logic is created first because every connection below calls through logic_. The view
    // methods dereference the field, label and combo pointers, which stay null until the rows
    // below are built.
    logic_ = std::make_unique<Tloopmenue>(*this, states, std::move(playerfile));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildField(TLoopField::start, e_lstart_, startTime_));
    layout->addWidget(buildField(TLoopField::stop, e_lstop_, stopTime_));
    auto* activate = new QPushButton(QString::fromUtf8(kActivate), this);
    activate->setObjectName(QStringLiteral("btnaktivieren"));
    auto* deactivate = new QPushButton(QString::fromUtf8(kDeactivate), this);
    deactivate->setObjectName(QStringLiteral("btndeaktivieren"));
    connect(activate, &QPushButton::clicked, this, [this] { logic_->aktivieren(); });
    connect(deactivate, &QPushButton::clicked, this, [this] { logic_->deaktivieren(); });
    layout->addWidget(activate);
    layout->addWidget(deactivate);
    layout->addWidget(buildStore());
    // Ticks reach arrowtick only while setArrowTimer(true) keeps the timer running.
    arrowTimer_.setInterval(kLoopArrowMs);
    connect(&arrowTimer_, &QTimer::timeout, this, [this] { logic_->arrowtick(); });
}

TLoopWindow::~TLoopWindow() = default;

// Builds one row and returns its widgets through the reference parameters, so the same code fills
// e_lstart_/startTime_ for the start field and e_lstop_/stopTime_ for the stop field.
QWidget* TLoopWindow::buildField(TLoopField field, QLineEdit*& edit, QLabel*& time) {
    const bool start = field == TLoopField::start;
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    edit = new QLineEdit(row);
    edit->setObjectName(start ? QStringLiteral("e_lstart") : QStringLiteral("e_lstop"));
    // textEdited fires only for user edits, not for setText, so setStartText and setStopText do
    // not come back as edits.
    connect(edit, &QLineEdit::textEdited, this, [this, field] { logic_->fieldedited(field); });
    connect(edit, &QLineEdit::returnPressed, this, [this] { logic_->aktivieren(); });
    time = new QLabel(QString::fromUtf8(consolemsg::kZeroTime), row);
    layout->addWidget(edit, 1);
    layout->addWidget(time);
    // Up is added before down, and each arrow maps to one of four TLoopArrow values by field and
    // direction.
    for (const bool up : {true, false}) {
        auto* arrow = new QPushButton(up ? QStringLiteral("▲") : QStringLiteral("▼"), row);
        const TLoopArrow which = start ? (up ? TLoopArrow::startUp : TLoopArrow::startDown)
                                       : (up ? TLoopArrow::stopUp : TLoopArrow::stopDown);
        connect(arrow, &QPushButton::pressed, this, [this, which] { logic_->arrowpressed(which); });
        // A release carries no direction; the logic only learns that the hold has ended, which
        // also happens when the pointer leaves the held arrow.
        connect(arrow, &QPushButton::released, this, [this] { logic_->arrowreleased(); });
        layout->addWidget(arrow);
    }
    return row;
}

QWidget* TLoopWindow::buildStore() {
    // addWidget reparents the combo box into this row, so the combo and the three buttons all live
    // in storeButtons_.
    storeButtons_ = new QWidget(this);
    auto* layout = new QHBoxLayout(storeButtons_);
    layout->setContentsMargins(0, 0, 0, 0);
    storedLoops_ = new QComboBox(this);
    storedLoops_->setObjectName(QStringLiteral("storedloops"));
    layout->addWidget(storedLoops_, 1);
    // Each caption is paired with the Tloopmenue member it calls; the lambda copies the member
    // pointer and invokes it on logic_.
    const std::pair<const char*, void (Tloopmenue::*)()> actions[] = {
        {kLoad, &Tloopmenue::laden},
        {kSave, &Tloopmenue::speichern},
        {kDelete, &Tloopmenue::loeschen}};
    for (const auto& [caption, action] : actions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), storeButtons_);
        connect(button, &QPushButton::clicked, this, [this, act = action] { (*logic_.*act)(); });
        layout->addWidget(button);
    }
    return storeButtons_;
}

void TLoopWindow::setCaption(const std::string& caption) {
    setWindowTitle(qt(caption));
}

std::string TLoopWindow::startText() {
    return e_lstart_->text().toStdString();
}

std::string TLoopWindow::stopText() {
    return e_lstop_->text().toStdString();
}

void TLoopWindow::setStartText(const std::string& text) {
    e_lstart_->setText(qt(text));
}

void TLoopWindow::setStopText(const std::string& text) {
    e_lstop_->setText(qt(text));
}

void TLoopWindow::setStartTime(const std::string& text) {
    startTime_->setText(qt(text));
}

void TLoopWindow::setStopTime(const std::string& text) {
    stopTime_->setText(qt(text));
}

void TLoopWindow::setStoredLoops(const std::vector<std::string>& names, bool enabled) {
    // The list is rebuilt from scratch on every call; with no names the combo is empty and
    // selectedLoop returns an empty string.
    storedLoops_->clear();
    for (const std::string& name : names) {
        storedLoops_->addItem(qt(name));
    }
    // Enables or disables the combo box together with the load, save and delete buttons.
    storeButtons_->setEnabled(enabled);
}

std::string TLoopWindow::selectedLoop() {
    return storedLoops_->currentText().toStdString();
}

void TLoopWindow::setArrowTimer(bool running) {
    running ? arrowTimer_.start() : arrowTimer_.stop();
}

// frameGeometry includes the frame and bottom() is its last pixel row, so adding 1 puts this
// window just below the main window with the left edges aligned. Without a main window it stays
// where it is.
void TLoopWindow::placeBelowMainWindow() {
    if (placeBelow_ != nullptr) {
        const QRect main = placeBelow_->frameGeometry();
        move(main.left(), main.bottom() + 1);
    }
}

// raise also brings an already visible window to the front.
void TLoopWindow::show() {
    QWidget::show();
    raise();
}

}  // namespace pk
