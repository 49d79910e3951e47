// Files of the result grid onto the clipboard: the current one, the marked or all shown.
#include "_ShareIntern/units/db/dbtypes.h"
#include "app/maincommands.h"
#include "app/maincommands_messages.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playback/players/player_protocol.h"
#include "settings/konfig.h"

namespace pk {

// In row order, the existing local files; rows whose resolution fails are left out.
std::vector<std::string> TMainCommands::collectLocalFiles(bool markedOnly) {
    std::vector<std::string> files;
    // Rows are visited in grid order, so the list keeps the order shown; blank rows and, with
    // markedOnly, unmarked rows are skipped.
    for (int32_t row = 0; row < grid_.rowcount(); ++row) {
        if (grid_.isblank(row) || (markedOnly && !grid_.ismarked(row))) {
            continue;
        }
        std::string path;
        // localFile may turn a web-index row into its local copy; a row only counts when that path
        // also exists as a file.
        if (localFile(row, path) && playerfileexists(path)) {
            files.push_back(path);
        }
    }
    return files;
}

void TMainCommands::copyToClipboard() {
    trace(cmdmsg::kTraceThreadZwischenablage);
    host_.stopInfoThread();
    trace(cmdmsg::kTraceZwischenablage);
    // cc_geschlossen, or any value other than the three choices, ends the command with nothing put
    // on the clipboard.
    const int choice = host_.chooseClipboardScope();
    if (choice == cc_aktuelle) {
        trace(cmdmsg::kTraceZwischenablageEine);
        int32_t row = -1;
        std::string path;
        if (!currentRowOrMessage(row) || !localFile(row, path)) {
            return;
        }
        if (playerfileexists(path)) {
            host_.putFilesOnClipboard({path});
        } else {
            dialogs().warning(dbFormat(cmdmsg::kDateiFehlt, {path}));
        }
    } else if (choice == cc_markierte || choice == cc_gezeigte) {
        trace(choice == cc_markierte ? cmdmsg::kTraceZwischenablageMarkierte
                                     : cmdmsg::kTraceZwischenablageGezeigte);
        const std::vector<std::string> files = collectLocalFiles(choice == cc_markierte);
        // An empty list, for example when no marked row has an existing file, leaves the clipboard
        // untouched and shows no message.
        if (!files.empty()) {
            host_.putFilesOnClipboard(files);
        }
    }
}

}  // namespace pk
