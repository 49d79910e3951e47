/*
 * Implements TBinder. Each factory makes a control, sets its object and accessible names and adds
 * it to the layout. The bound kinds also push one load closure and one store closure. toWidgets
 * runs every load in creation order and fromWidgets every store, so controls and values_ stay
 * paired without code for each field. The closures capture the widget, the member pointer and the
 * binder, and reach the values through v_.
 */
#include "app/ui/frmkonfig_bind.h"

namespace pk {

QString konfigText(std::string_view text) {
    // Built from pointer and length, so the view need not end in a null byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QCheckBox* Tfrmkonfig::TBinder::check(QBoxLayout* layout, const char* name,
                                      std::string_view caption, bool RKonfigDialogValues::*field) {
    auto* box = new QCheckBox(konfigText(caption));
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(konfigText(caption));
    layout->addWidget(box);
    load_.push_back([this, box, field] { box->setChecked(v_.*field); });
    store_.push_back([this, box, field] { v_.*field = box->isChecked(); });
    return box;
}

QRadioButton* Tfrmkonfig::TBinder::radio(QBoxLayout* layout, const char* name,
                                         std::string_view caption, bool RKonfigDialogValues::*field,
                                         bool value) {
    auto* button = new QRadioButton(konfigText(caption));
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(konfigText(caption));
    layout->addWidget(button);
    // Two such buttons on one bool field form a pair. Load checks the one whose value matches, and
    // store writes only from the checked button, so an unchecked one never overwrites the field.
    load_.push_back([this, button, field, value] { button->setChecked(v_.*field == value); });
    store_.push_back([this, button, field, value] {
        if (button->isChecked())
            v_.*field = value;
    });
    return button;
}

QRadioButton* Tfrmkonfig::TBinder::radio(QBoxLayout* layout, const char* name,
                                         std::string_view caption, int RKonfigDialogValues::*field,
                                         int value) {
    auto* button = new QRadioButton(konfigText(caption));
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(konfigText(caption));
    layout->addWidget(button);
    load_.push_back([this, button, field, value] {
        // Auto-exclusive buttons cannot all be cleared one by one.
        button->setAutoExclusive(false);
        button->setChecked(v_.*field == value);
        button->setAutoExclusive(true);
    });
    // If no button of the group is checked, the field keeps its value. With values 0, 1, 2 and a
    // field holding 1, load checks only the second button.
    store_.push_back([this, button, field, value] {
        if (button->isChecked())
            v_.*field = value;
    });
    return button;
}

QLineEdit* Tfrmkonfig::TBinder::edit(QBoxLayout* layout, const char* name, std::string_view label,
                                     std::string RKonfigDialogValues::*field,
                                     std::string_view accessibleName) {
    auto* row = new QHBoxLayout;
    auto* line = new QLineEdit;
    line->setObjectName(QLatin1String(name));
    // The accessible name falls back to the label. With both empty, it is empty.
    line->setAccessibleName(konfigText(accessibleName.empty() ? label : accessibleName));
    if (!label.empty()) {
        auto* caption = new QLabel(konfigText(label));
        // As the buddy, the label's shortcut puts the focus in the field.
        caption->setBuddy(line);
        row->addWidget(caption);
    }
    row->addWidget(line, 1);
    layout->addLayout(row);
    load_.push_back([this, line, field] { line->setText(QString::fromStdString(v_.*field)); });
    store_.push_back([this, line, field] { v_.*field = line->text().toStdString(); });
    return line;
}

QLabel* Tfrmkonfig::TBinder::text(QBoxLayout* layout, std::string_view text, const char* name) {
    auto* label = new QLabel(konfigText(text));
    label->setWordWrap(true);
    if (name)
        label->setObjectName(QLatin1String(name));
    layout->addWidget(label);
    return label;
}

QPushButton* Tfrmkonfig::TBinder::button(QBoxLayout* layout, std::string_view caption,
                                         const char* name, std::string_view accessibleName) {
    auto* b = new QPushButton(konfigText(caption));
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(konfigText(accessibleName.empty() ? caption : accessibleName));
    // With autoDefault off, the button does not become the dialog's default when it takes the
    // focus.
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
}

void Tfrmkonfig::TBinder::toWidgets() {
    // Every load runs in the order the controls were made, for all pages at once.
    for (auto& load : load_)
        load();
}

void Tfrmkonfig::TBinder::fromWidgets() {
    for (auto& store : store_)
        store();
}

}  // namespace pk
