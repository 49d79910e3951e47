#include "cli/data_path.h"

#include <cstdio>
#include <string_view>

#include "platform/datapath.h"
#include "platform/paths.h"
#include "platform/product.h"

namespace pkctl {

namespace {

constexpr std::string_view kNoDataPath =
    "Es konnte kein Datenpfad gefunden/erzeugt werden: kein beschreibbarer Ordner unter "
    "APPDATA, ALLUSERSPROFILE oder XDG_DATA_HOME (sonst ~/.local/share). Mit --data-path lässt "
    "sich ein Datenordner angeben.";

}  // namespace

std::string resolveDataPath(const GlobalOptions& global) {
    if (!global.dataPath.empty())
        return pk::excludeTrailingDelim(global.dataPath);
    std::string dataPath = pk::resolveDataPath(pk::kProductWord, true);
    if (dataPath.empty())
        std::fprintf(stderr, "%s\n", kNoDataPath.data());
    return dataPath;
}

}  // namespace pkctl
