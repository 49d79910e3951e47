#include "cli/data_path.h"

#include "platform/datapath.h"
#include "platform/paths.h"

namespace pkctl {

std::string resolveDataPath(const GlobalOptions& global) {
    if (!global.dataPath.empty())
        return pk::excludeTrailingDelim(global.dataPath);
    return pk::resolveDataPath("Plattenkiste", true);
}

}  // namespace pkctl
