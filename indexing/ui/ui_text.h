#pragma once
// Text between the logic (UTF-8) and the widgets.
#include <QString>
#include <string>
#include <string_view>

namespace pk {

inline QString uiText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string logicText(const QString& text) {
    return text.toStdString();
}

}  // namespace pk
