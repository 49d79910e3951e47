#pragma once
// The controls the small windows are made of, each with its object name and, for
// accessibility tools, its caption as accessible name.
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <string_view>

namespace pk {

// A button with `caption` added to `layout`.
QPushButton* addButton(QBoxLayout* layout, std::string_view caption, const char* objectName);
// A word-wrapping text; `accessibleName` empty: the text itself.
QLabel* addText(QBoxLayout* layout, std::string_view text, const char* objectName,
                std::string_view accessibleName = {});
// A row of buttons at the bottom right of `layout`.
QHBoxLayout* addButtonRow(QBoxLayout* layout);

}  // namespace pk
