// Folder list and the reading of its folders into the build's file list.
#include "indexing/verzliste_unit.h"

#include <algorithm>
#include <exception>

#include "_ShareIntern/units/db/dbtypes.h"
#include "indexing/indexing_messages.h"
#include "media/filetype_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"

namespace pk {

bool TVerzliste::contains(const std::string& verz) const {
    // Linear search with exact equality; add checks nothing, so duplicates are kept out only by
    // callers that test this first.
    return std::any_of(fliste.begin(), fliste.end(),
                       [&](const Rverz& entry) { return entry.verz == verz; });
}

void TVerzliste::add(const std::string& verz, bool unterverz, bool audio, bool video) {
    fliste.push_back(Rverz{verz, unterverz, audio, video});
}

// Concatenates the lists in the order audio, video, cue; with audio and cue but not video, the
// result is ext_audio followed by ext_cue.
std::string scanExtFilter(bool audio, bool video, bool cue) {
    std::string filter;
    if (audio) {
        filter += ext_audio;
    }
    if (video) {
        filter += ext_video;
    }
    if (cue) {
        filter += ext_cue;
    }
    return filter;
}

bool readFolderIntoList(Tsubdirectory& scanner, TdynGrid* target, const std::string& verz,
                        bool unterverz, bool audio, bool video, bool cue, bool debugaktiv) {
    trace(imsg::kTraceScanRead);
    try {
        scanner.Leseverzeichnis(verz, scanExtFilter(audio, video, cue), unterverz, false,
                                debugaktiv);
    } catch (const std::exception& e) {
        // A failed read becomes a warning, and the copy below still runs on whatever the scanner
        // holds.
        dialogs().warning(dbFormat(imsg::kFolderReadFailed, {verz}) + "\r" + e.what());
    }
    trace(imsg::kTraceScanCopy);
    if (target) {
        const int32_t n = scanner.sd_dateien.rowcount();
        for (int32_t r = 0; r < n; ++r) {
            std::string entry = scanner.sd_dateien.getcell(0, r);
            // Only column 0 is copied, and rows whose trimmed text is empty are skipped.
            if (!trim(entry).empty()) {
                target->appendvalue(entry);
            }
        }
    }
    trace(imsg::kTraceScanDone);
    // Cleared after each folder, since readAllFolders passes the same scanner for every entry; the
    // result is true in every case.
    scanner.clear();
    return true;
}

void readAllFolders(Tsubdirectory& scanner, TdynGrid& target, bool cue, const Rverzliste& liste,
                    bool debugaktiv) {
    // Entries are read in list order, each with its own subfolder and type options but the shared
    // cue flag.
    for (const Rverz& entry : liste) {
        readFolderIntoList(scanner, &target, entry.verz, entry.bUnterverz, entry.bAudio,
                           entry.bVideo, cue, debugaktiv);
    }
}

}  // namespace pk
