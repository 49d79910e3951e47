#pragma once
// Finds paths of the scanned file list by hash instead of a scan of the whole list per row.
// Matches as TdynGrid::indexofCIS does (whole cell, A-Z folded to a-z) and, like emptying the
// found entry, hands every row out once, lowest row first. Among entries that differ only in
// letter case (distinct files on a case-sensitive file system) the exact spelling wins.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lists/dyngrid_unit.h"

namespace pk {

class TPathLookup {
  public:
    // Indexes column 0 of `list` as it is now.
    explicit TPathLookup(const TdynGrid& list);
    // Row of the first entry equal to `key` not yet taken; -1 when none.
    int32_t take(std::string_view key);

  private:
    struct Entry {
        int32_t row = -1;
        bool taken = false;
        std::string cell;
    };
    using Rows = std::vector<Entry>;
    std::unordered_map<std::string, Rows> fmap;
};

}  // namespace pk
