#pragma once
// Copying one file without ever replacing an existing one.
#include <atomic>
#include <string>

namespace pk {

// Copies `quelle` to the new file `ziel` with the source's permission bits and modification
// time (the index compares file dates). Fails when `ziel` exists; a partly written target is
// removed. False with the system's text in `fehler`. A set `abbrechen` stops the copy between
// two blocks, as a failure.
bool dateikopieren(const std::string& quelle, const std::string& ziel, std::string& fehler,
                   const std::atomic<bool>* abbrechen = nullptr);

}  // namespace pk
