// Subfields inside a cell: values separated by TAB, each followed by one.
#include <algorithm>

#include "_ShareIntern/units/db/db_messages.h"
#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// Splits at every TAB; a missing final TAB counts as present.
std::vector<std::string_view> splitParts(std::string_view field) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The loop stops at the end, so a final TAB makes no empty last part. "a\tb\t" and "a\tb" both
    // give {a, b}, while "a\t\tb" gives {a, "", b}.
    while (start < field.size()) {
        size_t tab = field.find(dbformat::kSubSep, start);
        if (tab == std::string_view::npos) {
            tab = field.size();
        }
        parts.push_back(field.substr(start, tab - start));
        start = tab + 1;
    }
    return parts;
}

// use2 takes the second part, and pref1 or pref2 take the preferred part unless it is empty. Any
// other rule, use1 included, takes the first part.
std::string_view choosePart(mergesubfieldrule rule, std::string_view p1, std::string_view p2) {
    switch (rule) {
        case mergesubfields_use2:
            return p2;
        case mergesubfields_pref1:
            return p1.empty() ? p2 : p1;
        case mergesubfields_pref2:
            return p2.empty() ? p1 : p2;
        default:
            return p1;
    }
}

}  // namespace

std::string TDbDynGrid::getsubfield(const std::string& field, int64_t subindex) {
    // Subindices start at 1. An index of 0, a negative index and an empty field all give the empty
    // string.
    if (field.empty() || subindex < 1) {
        return {};
    }
    std::vector<std::string_view> parts = splitParts(field);
    if (static_cast<size_t>(subindex) > parts.size()) {
        return {};
    }
    // An index past the last part gives the empty string, so subindex 3 of "x\ty\t" is empty.
    return trim(parts[static_cast<size_t>(subindex - 1)]);
}

bool TDbDynGrid::setsubfield(std::string& field, int64_t subindex, const std::string& wert) {
    // Unlike getsubfield, an empty field is refused here, so no subfield can be set in an empty
    // cell.
    if (field.empty() || subindex < 1) {
        return false;
    }
    std::vector<std::string_view> views = splitParts(field);
    // The views point into `field`, so they are copied into strings here before `field` is cleared
    // below.
    std::vector<std::string> parts(views.begin(), views.end());
    if (parts.size() < static_cast<size_t>(subindex)) {
        // Setting past the end pads with empty parts. Subindex 3 with "w" on "a\t" gives
        // "a\t\tw\t".
        parts.resize(static_cast<size_t>(subindex));
    }
    parts[static_cast<size_t>(subindex - 1)] = wert;
    field.clear();
    for (const std::string& part : parts) {
        field += part;
        field += dbformat::kSubSep;
    }
    return true;
}

bool TDbDynGrid::mergesubfields(const std::string& subfields1, const std::string& subfields2,
                                const mergesubfieldsrules& rules, std::string& subfields) {
    std::vector<std::string_view> parts1 = splitParts(subfields1);
    std::vector<std::string_view> parts2 = splitParts(subfields2);
    // The result has as many parts as the longer input, and the shorter input supplies empty
    // parts.
    size_t n = std::max(parts1.size(), parts2.size());
    if (n == 0) {
        dialogs().warning(dbmsg::kMergeEmpty);
        return false;
    }
    subfields.clear();
    for (size_t i = 0; i < n; ++i) {
        // Rules apply by part position, and positions beyond the rule list take the first value.
        // With rules {pref1, pref1}, "a\t\t" and "x\ty\t" merge to "a\ty\t".
        mergesubfieldrule rule = i < rules.size() ? rules[i] : mergesubfields_use1;
        std::string_view p1 = i < parts1.size() ? parts1[i] : std::string_view();
        std::string_view p2 = i < parts2.size() ? parts2[i] : std::string_view();
        subfields += choosePart(rule, p1, p2);
        subfields += dbformat::kSubSep;
    }
    return true;
}

}  // namespace pk
