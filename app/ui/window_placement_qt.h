#pragma once
// Window placement of a Qt window through the screens' work areas.
#include <QWidget>
#include <string>
#include <string_view>

namespace pk {

void restoreQtPlacement(QWidget& window, const std::string& iniPath, std::string_view name,
                        bool scaled, int defaultWidth, int defaultHeight);
bool saveQtPlacement(const QWidget& window, const std::string& iniPath, std::string_view name,
                     bool scaled, std::string* error);

}  // namespace pk
