#include "cli/data_path.h"

#include "platform/datapath.h"
#include "platform/paths.h"
#include "platform/product.h"

namespace pkctl {

std::string resolveDataPath(const GlobalOptions& global) {
    if (!global.dataPath.empty())
        return pk::excludeTrailingDelim(global.dataPath);
    return pk::resolveDataPath(pk::kProductWord, true);
}

}  // namespace pkctl
