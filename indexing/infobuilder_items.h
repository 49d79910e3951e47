#pragma once
// The text of one item of the information selection.
#include <string>

namespace pk {

struct RInfoQuelle {
    const std::string& filename;
    const std::string& index;
    const std::string& zinf;  // column 3 of the index row
};

// The item's text; empty for a tag not in the table.
std::string infoitemtext(char tag, const RInfoQuelle& q);

}  // namespace pk
