// Check and repair of the user playlist's file links through the loaded media index.
#include <map>
#include <stdexcept>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "indexing/mediaindex_unit.h"
#include "lists/TextFile_unit.h"
#include "media/filestream.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/userplaylist_unit.h"

namespace pk {

namespace {

std::string checkquestion() {
    std::string text;
    for (std::string_view piece : plmsg::kCheckQuestion) {
        text += piece;
    }
    return text;
}

std::string nameof(const std::string& path) {
    return trim(extractFileName(path));
}

// A row whose file is missing; a blank row has nothing to repair.
bool isbroken(const std::string& path) {
    return !trimView(path).empty() && !fileexists(path);
}

using TNameHits = std::map<std::string, std::vector<std::string>>;

// Index paths of the wanted file names, in index order; one pass reads each path once.
void collecthits(TDbDynGrid& index, TNameHits& hits) {
    for (int64_t r = 0; r < index.rowcount(); ++r) {
        const std::string candidate = index.getcell(kMiColPath, r);
        auto found = hits.find(nameof(candidate));
        if (found != hits.end()) {
            found->second.push_back(candidate);
        }
    }
}

// What the repair finds, worked out away from the list: every index path that fits a broken
// row, in index order, each counted.
struct RRepairPlan {
    TUserPlaylist::RRepairCount count;
    std::vector<std::pair<int32_t, std::string>> fixes;
    std::string error;
};

// Reads only the given paths, the index (under its own guard) and the file system, so it may
// run on a worker thread.
RRepairPlan planrepair(const std::vector<std::string>& paths, TDbDynGrid& index) {
    RRepairPlan plan;
    TNameHits hits;
    std::vector<int32_t> broken;
    for (size_t r = 0; r < paths.size(); ++r) {
        if (isbroken(paths[r])) {
            broken.push_back(static_cast<int32_t>(r));
            hits[nameof(paths[r])];
        }
    }
    try {
        if (!broken.empty()) {
            collecthits(index, hits);
        }
    } catch (const std::exception& e) {
        plan.error = e.what();
        hits.clear();
    }
    for (int32_t r : broken) {
        ++plan.count.faulty;
        for (const std::string& candidate : hits[nameof(paths[static_cast<size_t>(r)])]) {
            if (fileexists(candidate)) {
                ++plan.count.repaired;
                plan.fixes.emplace_back(r, candidate);
            }
        }
    }
    return plan;
}

}  // namespace

// The scan runs off the user-interface thread; the list itself changes only here.
TUserPlaylist::RRepairCount TUserPlaylist::repair(TDbDynGrid& index, std::string& error) {
    std::vector<std::string> paths;
    for (int32_t r = 0; r < rowcount(); ++r) {
        paths.push_back(path(r));
    }
    RRepairPlan plan;
    const auto scan = [&] { plan = planrepair(paths, index); };
    if (fhost != nullptr) {
        fhost->runwork(scan);
    } else {
        scan();
    }
    for (const auto& [r, candidate] : plan.fixes) {
        fgrid.setcell(kUpColPath, r, candidate);
    }
    error = plan.error;
    return plan.count;
}

bool TUserPlaylist::writereport(const std::string& file) const {
    TTextFileWriter writer(file, false);
    writer.WriteLine(plmsg::kReportHeading);
    writer.WriteLine("");
    for (int32_t r = 0; r < rowcount(); ++r) {
        if (isbroken(path(r))) {
            writer.WriteLine(trim(fgrid.getcell(kUpColDisplay, r)) + "\t" +
                             trim(fgrid.getcell(kUpColInfo, r)) + "\t" + trim(path(r)) + "\t");
        }
    }
    if (!writer.close()) {
        report(writer.error());
        return false;
    }
    return true;
}

void TUserPlaylist::checkrepair() {
    if (!dialogs().confirmYesNo(checkquestion())) {
        return;
    }
    TDbDynGrid* index = fhost ? fhost->mediaindex() : nullptr;
    if (index == nullptr) {
        dialogs().warning(plmsg::kNoIndex);
        return;
    }
    fhost->showwait(true);
    std::string error;
    const RRepairCount count = repair(*index, error);
    if (!error.empty()) {
        dialogs().warning(std::string(plmsg::kRepairError) + std::string(kMsgBreak) + error);
    }
    fhost->showwait(false);
    dialogs().information(std::string(plmsg::kRepairDone) + std::string(kMsgBreak) +
                          std::to_string(count.faulty) + " " + std::string(plmsg::kRepairFaulty) +
                          std::string(kMsgBreak) + std::to_string(count.repaired) + " " +
                          std::string(plmsg::kRepairFixed));
    const std::string file = includeTrailingDelim(fdatapath) + std::string(plmsg::kReportFile);
    if (count.faulty - count.repaired > 0 && writereport(file)) {
        fhost->opentexteditor(file);
    }
}

}  // namespace pk
