#pragma once
// The information builder: turns a file's index data into the short additional-information
// text shown beside titles in the result grid and the user playlist, from the item selection
// `zinfauswahl` (one tag character per item).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "indexing/zusatzinfo_unit.h"

namespace pk {

struct rowinfselectionitem {
    std::string_view Bez;
    char Tag;
    int32_t ColWidth;
};
inline constexpr int kRowinfItems = 23;

// The 23 items in table order.
const std::array<rowinfselectionitem, kRowinfItems>& rowinfselection();
// An item's default column width; 45 for a tag not in the table.
int32_t defaultcolwith(char tag);

// The items of `auswahl` for a file (`filename`), the index name to show and its column-3 text,
// joined by "¿" and trimmed.
std::string buildinfbyconfig(const std::string& filename, const std::string& index,
                             const std::string& zinf, std::string_view auswahl);
// The same with the configured selection (konfig().zinfauswahl).
std::string buildinfbyconfig(const std::string& filename, const std::string& index,
                             const std::string& zinf);

}  // namespace pk
