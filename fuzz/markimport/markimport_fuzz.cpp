// Mark-import list reading over arbitrary bytes: decoding, every reading mode and every key.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "search/markimport/markimport_unit.h"

namespace {

// Settings for mode n: 0 gives defaults, 1 an excerpt between "=" and "|", and n of 2 or more
// gives preset n-2 with the flag true for even n, so n=5 gives preset 3 with false.
pk::RMarkimporteinstellungen modus(int n) {
    pk::RMarkimporteinstellungen e;
    if (n == 1) {
        e.ausschnitt = true;
        e.von = "=";
        e.bis = "|";
    } else if (n >= 2) {
        pk::voreinstellungsetzen(e, static_cast<pk::Markpreset>(n - 2), n % 2 == 0);
    }
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& zeile : pk::marklistenzeilen(bytes)) {
        // Modes 0 to 6 cover the defaults, the excerpt and presets 0 to 4.
        for (int n = 0; n < 7; ++n) {
            const std::string eintrag = pk::markeintrag(zeile, modus(n));
            for (auto ident : {pk::Markident::dateiname, pk::Markident::dateinameohnepfad,
                               pk::Markident::titelartist}) {
                // Each entry is keyed by all three identities; the keys are discarded.
                pk::markschluessel(eintrag, ident);
            }
        }
    }
    return 0;
}
