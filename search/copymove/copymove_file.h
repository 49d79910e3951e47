#pragma once
// Copying one file without ever replacing an existing one.
#include <string>

namespace pk {

// Copies `quelle` to the new file `ziel` with the source's permission bits and modification
// time (the index compares file dates). Fails when `ziel` exists; a partly written target is
// removed. False with the system's text in `fehler`.
bool dateikopieren(const std::string& quelle, const std::string& ziel, std::string& fehler);

}  // namespace pk
