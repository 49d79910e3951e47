#pragma once
// The three lower-case letters written as the language of a COMM frame.
#include <string>

namespace pk::id3v2 {

// ISO 639-2 code of the user's language from the locale variables (LC_ALL, LC_MESSAGES,
// LANG); "eng" when none names a known language.
std::string commlanguage();

}  // namespace pk::id3v2
