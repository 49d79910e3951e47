/*
 * Builds the search panel: an index combo box with an all-indexes check box and the hit count, an
 * editable search-term combo box, and three radio groups for the source, the method and the file
 * kind. The option letters in `options_` map to radio button ids through the caption tables.
 * `setOptions` checks the matching buttons with signals blocked, and a checked button reads all
 * three groups back, then emits `optionChanged` and `searchWanted`. `prepareInput` switches the
 * term box between an editable history and a fixed list, as `suchfeldvorbereiten` decides;
 * `fixedList_` then changes how typing and Enter are handled.
 */
#include "search/ui/search_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/ui/accessible_combo.h"

namespace pk {

namespace {

QString qs(std::string_view text) {
    // The length is passed along, so the view needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void named(QWidget* widget, const QString& objectName, const QString& accessibleName) {
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
}

// The visible caption of a combo box, its buddy (screen readers also name the box by it).
QLabel* buddyLabel(const QString& name, QWidget* buddy, QWidget* parent) {
    // The visible caption ends in a colon; the accessible name has none.
    auto* label = new QLabel(name + QStringLiteral(":"), parent);
    label->setAccessibleName(name);
    label->setBuddy(buddy);
    return label;
}

char32_t letterOf(std::span<const RSuchoptionCaption> captions, int id) {
    // An id out of range, such as -1 when no button of the group is checked, gives the letter
    // zero.
    return id >= 0 && static_cast<size_t>(id) < captions.size() ? captions[id].letter : U'\0';
}

int idOf(std::span<const RSuchoptionCaption> captions, char32_t letter) {
    for (size_t i = 0; i < captions.size(); ++i) {
        if (captions[i].letter == letter)
            return static_cast<int>(i);
    }
    // A letter missing from the table falls back to the first button, id 0.
    return 0;
}

}  // namespace

TSearchPanel::TSearchPanel(QWidget* parent) : QWidget(parent) {
    installAccessibleComboNames();
    setObjectName(QStringLiteral("Suchfeld"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    index_ = new QComboBox(this);
    named(index_, QStringLiteral("cbindex"), QStringLiteral("Index"));
    index_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    allIndexes_ = new QCheckBox(qs(kAlleIndexDateien), this);
    named(allIndexes_, QStringLiteral("cballeindizes"), qs(kAlleIndexDateien));
    hits_ = new QLabel(this);
    named(hits_, QStringLiteral("lbtreffer"), QStringLiteral("Treffer"));
    top->addWidget(buddyLabel(QStringLiteral("Index"), index_, this));
    top->addWidget(index_, 1);
    top->addWidget(allIndexes_);
    top->addWidget(hits_);
    layout->addLayout(top);

    input_ = new QComboBox(this);
    named(input_, QStringLiteral("suchbegriff"), QStringLiteral("Suchbegriff"));
    input_->setEditable(true);
    // Typed terms are never added to the list by the combo box itself.
    input_->setInsertPolicy(QComboBox::NoInsert);
    input_->setMaxVisibleItems(20);
    // Filtering both the combo box and its line edit catches Enter wherever the focus sits.
    input_->installEventFilter(this);
    input_->lineEdit()->installEventFilter(this);
    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(buddyLabel(QStringLiteral("Suchbegriff"), input_, this));
    inputRow->addWidget(input_, 1);
    layout->addLayout(inputRow);

    auto* options = new QHBoxLayout;
    layout->addLayout(options);
    auto addGroup = [&](const char* title, const char* name,
                        std::span<const RSuchoptionCaption> captions) {
        auto* group = addOptionGroup(QString::fromUtf8(title), QString::fromUtf8(name), captions);
        // The group box is found through its first button, so every caption table must have at
        // least one entry.
        options->addWidget(group->buttons().first()->parentWidget());
        return group;
    };
    sources_ = addGroup("Suchquelle", "rgsuchquelle", kSuchquellenCaptions);
    methods_ = addGroup("Suchverfahren", "rgsuchverfahren", kSuchverfahrenCaptions);
    kinds_ = addGroup("Dateiart", "rgsuchenach", kSuchenachCaptions);
    options->addStretch(1);

    // `activated` comes only from a user's choice, so refilling the index list emits no
    // `indexChanged`.
    connect(index_, &QComboBox::activated, this, [this] { Q_EMIT indexChanged(); });
    connect(allIndexes_, &QCheckBox::clicked, this, [this] { Q_EMIT allIndexesToggled(); });
    // Picking an entry from the list runs the search only when the term is not empty.
    connect(input_, &QComboBox::activated, this, [this] {
        if (!term().empty())
            Q_EMIT searchWanted();
    });
    // Checks the buttons that match the letters `options_` starts with.
    checkLetters();
}

QButtonGroup* TSearchPanel::addOptionGroup(const QString& title, const QString& name,
                                           std::span<const RSuchoptionCaption> captions) {
    auto* box = new QGroupBox(title, this);
    named(box, name, title);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(qs(captions[i].caption), box);
        named(radio, name + QString::number(i), qs(captions[i].caption));
        row->addWidget(radio);
        // The button id is the caption's index; `letterOf` and `idOf` rely on this.
        group->addButton(radio, static_cast<int>(i));
    }
    // A click, the arrow keys and an accessibility toggle all check a button.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            optionClicked(0);
    });
    return group;
}

void TSearchPanel::optionClicked(int) {
    // The old source letter tells listeners whether the source changed: switching only the method
    // emits `optionChanged(false)`.
    const char32_t oldSource = options_.quelle;
    options_.quelle = letterOf(kSuchquellenCaptions, sources_->checkedId());
    options_.verfahren = letterOf(kSuchverfahrenCaptions, methods_->checkedId());
    options_.nach = letterOf(kSuchenachCaptions, kinds_->checkedId());
    Q_EMIT optionChanged(oldSource != options_.quelle);
    Q_EMIT searchWanted();
}

void TSearchPanel::checkLetters() {
    // Blocked so that checking buttons from code does not emit `optionChanged` or `searchWanted`.
    const QSignalBlocker blockSources(sources_);
    const QSignalBlocker blockMethods(methods_);
    const QSignalBlocker blockKinds(kinds_);
    sources_->button(idOf(kSuchquellenCaptions, options_.quelle))->setChecked(true);
    methods_->button(idOf(kSuchverfahrenCaptions, options_.verfahren))->setChecked(true);
    kinds_->button(idOf(kSuchenachCaptions, options_.nach))->setChecked(true);
}

void TSearchPanel::setOptions(const RSuchoptionen& options) {
    options_ = options;
    checkLetters();
}

void TSearchPanel::setIndexEntries(const std::vector<std::string>& items,
                                   const std::string& selected) {
    QSignalBlocker block(index_);
    index_->clear();
    for (const std::string& item : items)
        index_->addItem(QString::fromStdString(item));
    int at = index_->findText(QString::fromStdString(selected));
    // A selected name that is not in the list leaves the first entry current.
    index_->setCurrentIndex(at >= 0 ? at : 0);
}

std::string TSearchPanel::indexText() const {
    return index_->currentText().toStdString();
}

bool TSearchPanel::allIndexes() const {
    return allIndexes_->isChecked();
}

void TSearchPanel::setAllIndexes(bool on) {
    allIndexes_->setChecked(on);
}

std::string TSearchPanel::term() const {
    return input_->currentText().toStdString();
}

void TSearchPanel::setTerm(const std::string& text) {
    input_->setCurrentText(QString::fromStdString(text));
}

void TSearchPanel::appendToTerm(const QString& text) {
    if (fixedList_) {
        // The filter list takes no typing: the character picks the next entry that starts
        // with it, as a drop-down list does.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        input_->setFocus();
        QCoreApplication::sendEvent(input_, &press);
        return;
    }
    // In an editable box the character is appended and the caret is placed at the end of the text.
    input_->setCurrentText(input_->currentText() + text);
    focusInputAtEnd();
}

void TSearchPanel::focusInputAtEnd() {
    input_->setFocus();
    // A non-editable box has no line edit, so the caret is moved only when one exists.
    if (input_->lineEdit())
        input_->lineEdit()->end(false);
}

void TSearchPanel::prepareInput(const std::vector<std::string>& history,
                                const std::vector<std::string>& groups) {
    // The typed text is kept before `clear` empties the box.
    const QString typed = input_->currentText();
    // The current `fixedList_` goes in, which is the state from before this switch.
    const RSuchfeld feld = suchfeldvorbereiten(options_.quelle, fixedList_, history, groups);
    // Blocked so that clearing and refilling the box do not emit selection signals.
    QSignalBlocker block(input_);
    fixedList_ = feld.festeListe;
    input_->setEditable(!fixedList_);
    if (!fixedList_) {
        input_->setInsertPolicy(QComboBox::NoInsert);
        // `setEditable(false)` deletes the line edit and `setEditable(true)` creates a new one, so
        // the filter has to be installed again.
        input_->lineEdit()->installEventFilter(this);
    }
    input_->clear();
    for (const std::string& entry : feld.eintraege)
        input_->addItem(QString::fromStdString(entry));
    if (fixedList_) {
        // A fixed list starts with no entry chosen.
        input_->setCurrentIndex(-1);
    } else {
        // The typed text survives a refill unless `suchfeldvorbereiten` asks for it to be cleared.
        input_->setCurrentText(feld.textLeeren ? QString() : typed);
    }
}

// The label keeps its name; screen readers find the count as its description.
void TSearchPanel::setHitCount(const std::string& text) {
    hits_->setText(QString::fromStdString(text));
    // The description is set again each time, so it always matches the count just shown.
    hits_->setAccessibleDescription(hits_->text());
}

// Enter runs the search; the combo box must not also take it as a choice from the list.
bool TSearchPanel::eventFilter(QObject* watched, QEvent* event) {
    // In a fixed list, Enter goes to the combo box and picks the highlighted entry.
    if (event->type() == QEvent::KeyPress && !fixedList_ &&
        (watched == input_ || watched == input_->lineEdit())) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!term().empty())
                Q_EMIT searchWanted();
            // Enter is taken even with an empty term, so it never falls through as a choice from
            // the list.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace pk
