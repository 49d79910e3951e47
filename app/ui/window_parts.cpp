/*
 * Small builders for labels, buttons and button rows, each added straight to a box layout and
 * returned so the caller can connect or style it.
 */
#include "app/ui/window_parts.h"

#include "platform/ui/qt_text.h"

namespace pk {

QPushButton* addButton(QBoxLayout* layout, std::string_view caption, const char* objectName) {
    // Made without a parent; the layout reparents it to the widget the layout belongs to.
    auto* button = new QPushButton(qtText(caption));
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(qtText(caption));
    layout->addWidget(button);
    return button;
}

QLabel* addText(QBoxLayout* layout, std::string_view text, const char* objectName,
                std::string_view accessibleName) {
    auto* label = new QLabel(qtText(text));
    label->setObjectName(QString::fromLatin1(objectName));
    // An empty accessibleName falls back to the text itself.
    label->setAccessibleName(qtText(accessibleName.empty() ? text : accessibleName));
    label->setWordWrap(true);
    // Plain text, so characters such as "<" in a message are shown as they are and never read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

QHBoxLayout* addButtonRow(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    // The stretch comes before any button is added, so the buttons gather at the right end of the
    // row.
    row->addStretch(1);
    layout->addLayout(row);
    return row;
}

}  // namespace pk
