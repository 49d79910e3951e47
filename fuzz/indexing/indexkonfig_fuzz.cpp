// Arbitrary bytes as an index configuration file: the saved folders never carry a control
// character, writing them back and reading again gives the same list, and the run-time
// adjustment of the same file reads without failing.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "fuzz/indexing/scratch_folder.h"
#include "indexing/indexkonfig_unit.h"
#include "indexing/indexverwaltung_unit.h"
#include "platform/textrules.h"
#include "settings/konfig.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = pkfuzz::scratchFolder().path();
    if (folder.empty())
        return 0;
    pkfuzz::scratchFolder().empty();
    const std::string ordner = folder + "index/";
    std::filesystem::create_directory(ordner);
    std::ofstream(ordner + "X.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    pk::Rverzliste read;
    if (pk::readIndexKonfig(ordner, "X", read)) {
        for (const pk::Rverz& entry : read) {
            check(!entry.verz.empty() && !pk::hasControlCharacter(entry.verz));
        }
        pk::writeIndexKonfig(ordner, "Y", read);
        pk::Rverzliste again;
        check(pk::readIndexKonfig(ordner, "Y", again));
        // A folder that still starts with "!" reads as the older notation once more.
        const bool nested = std::any_of(read.begin(), read.end(),
                                        [](const pk::Rverz& e) { return e.verz[0] == '!'; });
        check(nested || again == read);
    } else {
        check(read.empty());
    }
    pk::konfig().indexausnetzwerkladen = false;
    pk::TIndexverwaltung verwaltung(folder, folder);
    verwaltung.loadanpassung("X");
    return 0;
}
