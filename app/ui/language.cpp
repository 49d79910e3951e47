/*
 * Sets the default locale to English when the stored override is exactly "EN", otherwise German.
 */
#include "app/ui/language.h"

#include <QLocale>

#include "settings/language_override.h"

namespace pk {

void applyLanguageOverride(const std::string& dataPath) {
    const bool english = readLanguageOverride(dataPath) == "EN";
    QLocale::setDefault(QLocale(english ? QLocale::English : QLocale::German));
}

}  // namespace pk
