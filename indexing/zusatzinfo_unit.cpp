#include "indexing/zusatzinfo_unit.h"

#include "indexing/indexreader_unit.h"
#include "media/filetype_unit.h"

namespace pk {

bool zusatzinfoLesen(const std::string& pfad, std::string& meta) {
    if (checkext(pfad, ext_cue)) {
        return false;
    }
    static TIndexFileReader reader;  // reads one file at a time under its own lock
    RDisplayValues display;
    RMediaSubfields values;
    std::string error;
    if (!reader.read(pfad, {}, display, values, error)) {
        return false;
    }
    meta = joinMediaSubfields(values);
    return true;
}

}  // namespace pk
