#pragma once
// The core's UTF-8 text in and out of Qt's strings.
#include <QString>
#include <string>
#include <string_view>

namespace pk {

inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A text of the system, whose lines join with LF CR, as Qt breaks lines: at LF alone.
inline QString qtLines(std::string_view utf8) {
    QString out = qtText(utf8);
    out.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return out;
}

inline std::string utf8Text(const QString& text) {
    return text.toStdString();
}

}  // namespace pk
