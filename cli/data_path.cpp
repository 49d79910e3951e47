/*
 * Picks the data folder. A `--data-path` value is used with its trailing delimiter removed.
 * Otherwise it is whatever `resolveDataPath` finds for the product, with a message on standard
 * error when that comes back empty.
 */
#include "cli/data_path.h"

#include <cstdio>

#include "platform/datapath.h"
#include "platform/paths.h"
#include "platform/product.h"

namespace pkctl {

std::string resolveDataPath(const GlobalOptions& global) {
    if (!global.dataPath.empty())
        return pk::excludeTrailingDelim(global.dataPath);
    std::string path = pk::resolveDataPath(pk::kProductWord, true);
    if (path.empty()) {
        std::fprintf(stderr,
                     "Kein beschreibbarer Datenordner gefunden oder anlegbar; bitte mit "
                     "--data-path einen angeben.\n");
    }
    return path;
}

}  // namespace pkctl
