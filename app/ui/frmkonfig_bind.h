#pragma once
// How the configuration dialog's controls are made: each with its object name, its caption as
// accessible name, and bound to one field of the dialog's values, which it shows and takes.
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string_view>
#include <vector>

#include "app/ui/frmkonfig.h"

namespace pk {

QString konfigText(std::string_view text);

class Tfrmkonfig::TBinder {
  public:
    explicit TBinder(RKonfigDialogValues& values) : v_(values) {}

    QCheckBox* check(QBoxLayout* layout, const char* name, std::string_view caption,
                     bool RKonfigDialogValues::*field);
    // Checked when the field holds `value`; taking it sets `value` when checked.
    QRadioButton* radio(QBoxLayout* layout, const char* name, std::string_view caption,
                        bool RKonfigDialogValues::*field, bool value);
    QRadioButton* radio(QBoxLayout* layout, const char* name, std::string_view caption,
                        int RKonfigDialogValues::*field, int value);
    // A field in a row after its label (`label` empty: none); `accessibleName` empty: the label.
    QLineEdit* edit(QBoxLayout* layout, const char* name, std::string_view label,
                    std::string RKonfigDialogValues::*field, std::string_view accessibleName = {});
    // Just a text, no binding.
    static QLabel* text(QBoxLayout* layout, std::string_view text, const char* name = nullptr);
    static QPushButton* button(QBoxLayout* layout, std::string_view caption, const char* name,
                               std::string_view accessibleName = {});

    void toWidgets();
    void fromWidgets();

  private:
    RKonfigDialogValues& v_;
    std::vector<std::function<void()>> load_;
    std::vector<std::function<void()>> store_;
};

}  // namespace pk
