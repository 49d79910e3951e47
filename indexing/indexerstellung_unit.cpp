// indexerstellung: full build or quick update of a media index.
#include "indexing/indexerstellung_unit.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include "_ShareIntern/units/db/dbsidefiles.h"
#include "indexing/indexfiles.h"
#include "indexing/indexing_messages.h"
#include "indexing/pathlookup.h"
#include "media/cue_unit.h"
#include "media/filetype_unit.h"
#include "platform/actiontrace.h"
#include "platform/atomic_file.h"
#include "platform/datetime.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "settings/konfig.h"

namespace pk {

namespace fs = std::filesystem;

namespace {

// Ends a run; `cancel` marks the user's cancel, whose reason needs no log line.
class EIndexAbort : public std::runtime_error {
  public:
    EIndexAbort(const std::string& text, bool cancel) : std::runtime_error(text), fcancel(cancel) {}
    bool cancel() const { return fcancel; }

  private:
    bool fcancel;
};

// Seconds since the system clock's epoch. Only the difference against fstart is used.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Right-aligned in eight characters with two decimals: 3.14159 becomes "    3.14".
std::string fixed82(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%8.2f", value);
    return text;
}

}  // namespace

// A failing stat or a directory counts as missing. The last-write time keeps its nanoseconds, is
// formatted and is compared as text with the trimmed stored value. The exact time is tried first,
// then one hour later, then one hour earlier.
FileDateState checkFileDate(const std::string& storedDate, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        return FileDateState::missing;
    }
    const std::string stored = trim(storedDate);
    const SystemTime when = SystemTime(std::chrono::duration_cast<SystemTime::duration>(
        std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    for (int shift : {0, 1, -1}) {
        if (stored == formatDateTime(when + std::chrono::hours(shift))) {
            return FileDateState::unchanged;
        }
    }
    return FileDateState::changed;
}

// The file list starts as one column and one row, the same shape speicherfreigabe restores, so
// every run begins alike.
TIndexerstellung::TIndexerstellung(TDbDynGrid& grid, Tstatusframe& status, Tsubdirectory& scanner,
                                   TVerzliste& verzliste, std::function<double()> clock)
    : fgrid(grid),
      fstatus(status),
      fscanner(scanner),
      fverzliste(verzliste),
      fclock(clock ? std::move(clock) : wallSeconds) {
    fdateien.setcolcount(1);
    fdateien.setrowcount(1);
}

void TIndexerstellung::speicherfreigabe() {
    trace(imsg::kTraceRelease);
    fscanner.clear();
    fdateien.clearall();
    fdateien.setcolcount(1);
    fdateien.setrowcount(1);
    fverzliste.clear();
}

// The run is prepare, phase1, phase2, putinplace, then finish. Any exception goes to abort and the
// result is false. A user cancel is not logged, other errors are logged against the index file.
bool TIndexerstellung::indexerstellung(const std::string& ordner, const std::string& indexname,
                                       bool schnellaktualisierung,
                                       const std::vector<std::string>& platzhalter,
                                       const PcbStatus& aktion) {
    fordner = ordner;
    fname = trim(indexname);
    // `ordner` is joined directly to the name, so it must already end with a separator.
    const std::string file = ordner + fname + TDbDynGrid::getdbfileext();
    // A quick update on a missing index file becomes a full build.
    ffull = !schnellaktualisierung || !fileExists(file);
    fstart = fclock();
    // Counters and the summary are reset on each run, so counters() and summary() describe only
    // the latest one.
    fcounters = RIndexCounters{};
    fsummary.clear();
    trace(imsg::kTraceIndexInit);
    fstatus.show(std::string(imsg::kCaptionWait));
    fstatus.setaktion(std::string(imsg::kActionInit));
    fstatus.forcehandle();
    try {
        prepare(file);
        phase1(platzhalter, aktion);
        phase2(platzhalter, aktion);
        std::string error;
        if (!putinplace(file, error)) {
            throw EIndexAbort(std::string(imsg::kDeleteDbFailed) + " " + file + ": " + error,
                              false);
        }
        return finish();
    } catch (const EIndexAbort& e) {
        if (!e.cancel()) {
            fstatus.addlog(file, e.what());
        }
        return abort(file);
    } catch (const std::exception& e) {
        fstatus.addlog(file, e.what());
        return abort(file);
    }
}

// The run works on a copy beside the index (a new file for a full build): readers see the old
// index until the new one is complete, and a run killed on the way leaves the old one as it was.
// The next run removes what a killed one left.
void TIndexerstellung::prepare(const std::string& file) {
    // The table lets go of any file it had before the temp copy is claimed and opened.
    fgrid.db_done();
    std::string error;
    const std::string temp = dbTempFile(file);
    // ftemp is set only after a successful claim, so discardtemp in abort releases only a claim
    // this run holds.
    if (!dbClaimTempFile(temp, error)) {
        throw EIndexAbort(std::string(imsg::kCreateDbFailed) + " " + file, false);
    }
    ftemp = temp;
    std::error_code ec;
    // A full build starts from a fresh index file. A quick update works on a copy of the existing
    // one.
    const bool made = ffull ? createMediaIndexFile(fgrid, ftemp) : fs::copy_file(file, ftemp, ec);
    if (!made) {
        throw EIndexAbort(std::string(imsg::kCreateDbFailed) + " " + file, false);
    }
    if (!fgrid.db_init(extractFilePath(ftemp), Rdnamen{fname}, konfigSnapshot().indexmemmode)) {
        throw EIndexAbort(std::string(imsg::kDbInitFailedBuild), false);
    }
    // Set only after db_init succeeds, so abort swaps in only a copy the table really opened.
    fattached = true;
}

// The new index takes the old one's place; false with the reason in `error`.
bool TIndexerstellung::putinplace(const std::string& file, std::string& error) {
    // The table is closed before the file is replaced.
    fgrid.db_done();
    // std::exchange clears the flag. When putinplace fails here, the abort that follows sees it
    // cleared and does not try to replace again.
    const bool attached = std::exchange(fattached, false);
    const bool replaced = attached && replaceFile(ftemp, file, &error);
    discardtemp();
    return replaced;
}

void TIndexerstellung::discardtemp() {
    if (!ftemp.empty()) {
        dbReleaseTempFile(ftemp);
        ftemp.clear();
    }
}

void TIndexerstellung::step(const std::string& action, int64_t k, int64_t n,
                            const std::string& path) {
    fstatus.setaktion(action);
    // A false result from pos means the user cancelled. This is the only place where a cancel
    // enters the run.
    if (!fstatus.pos(k, n, path, false, true)) {
        throw EIndexAbort(std::string(imsg::kCancelled), true);
    }
    // While paused, the loop polls every 50 ms and keeps the status frame handling events, so
    // Resume can be clicked.
    while (fstatus.checkpaused()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        fstatus.forcehandle();
    }
}

void TIndexerstellung::phase1(const std::vector<std::string>& platzhalter,
                              const PcbStatus& aktion) {
    trace(imsg::kTracePhase1);
    fstatus.setcaption(std::string(imsg::kCaptionPhase1));
    fstatus.setaktion(std::string(imsg::kActionPhase1));
    fstatus.forcehandle();
    const int64_t n = fgrid.rowcount();
    std::unique_ptr<TPathLookup> lookup;
    // The lookup over the scanned file list is built only when there are both rows and listed
    // files.
    if (n > 0 && fdateien.rowcount() > 0) {
        lookup = std::make_unique<TPathLookup>(fdateien);
    }
    for (int64_t k = 1; k <= n; ++k) {
        checkrow(k - 1, n, lookup.get(), platzhalter, aktion);
    }
}

void TIndexerstellung::checkrow(int64_t r, int64_t n, TPathLookup* lookup,
                                const std::vector<std::string>& platzhalter,
                                const PcbStatus& aktion) {
    // A row that fails db_checkrow gets an empty path. step still runs for it, so progress
    // advances before the row is skipped.
    const std::string path = fgrid.db_checkrow(r) ? trim(fgrid.getcell(kMiColPath, r)) : "";
    step(std::string(imsg::kActionPhase1), r + 1, n, path);
    if (path.empty()) {
        return;
    }
    if (lookup) {
        int32_t found = lookup->take(path);
        if (found >= 0) {
            // A file already in the index is blanked in the file list, so phase2 does not add it a
            // second time.
            fdateien.setcell(0, found, "");
        }
    }
    const std::string stored = mediaSubfieldOfRow(fgrid, r, msf_filedate);
    const FileDateState state = checkFileDate(stored, path);
    // Only changed non-CUE files are read again; a changed CUE sheet keeps its row as it is. A row
    // is counted as updated only when the re-read succeeds.
    if (state == FileDateState::changed && !checkext(path, ext_cue)) {
        dbrowdata row;
        if (fgrid.db_getrow(r, row) && einlesen(row, false, platzhalter, aktion)) {
            if (!fgrid.db_updaterow(r, row)) {
                dialogs().warning(imsg::kUpdateRowFailed);
            }
            ++fcounters.updated;
        }
    } else if (state == FileDateState::missing) {
        // A file that is gone loses its row, and the row is counted as removed.
        if (!fgrid.db_delrow(r)) {
            dialogs().warning(imsg::kDelRowFailed);
        }
        ++fcounters.removed;
    }
}

void TIndexerstellung::phase2(const std::vector<std::string>& platzhalter,
                              const PcbStatus& aktion) {
    trace(imsg::kTracePhase2);
    fstatus.setcaption(std::string(imsg::kCaptionPhase2));
    fstatus.setaktion(std::string(imsg::kActionPhase2));
    fstatus.forcehandle();
    const int64_t m = fdateien.rowcount();
    // The grow step is set to the current rows plus every listed file, so the table can take all
    // additions without growing in small steps.
    fgrid.setgrowstep(fgrid.rowcount() + m);
    for (int64_t k = 1; k <= m; ++k) {
        const std::string entry = fdateien.getcell(0, static_cast<int32_t>(k - 1));
        step(std::string(imsg::kActionPhase2), k, m, entry);
        // Blank entries (files found in phase1) and files that no longer exist are skipped.
        if (entry.empty() || !fileExists(entry)) {
            continue;
        }
        // Column 1 holds the path. einlesen fills the name and the meta column.
        dbrowdata row{"", entry, "", ""};
        // With addcue true, the tracks of a CUE sheet are added as their own rows here, in phase2
        // only.
        if (einlesen(row, true, platzhalter, aktion)) {
            if (fgrid.db_addrow(row) < 0) {
                dialogs().warning(imsg::kAddRowFailed);
            }
            ++fcounters.added;
        }
    }
}

bool TIndexerstellung::finish() {
    fgrid.db_done();
    speicherfreigabe();
    fstatus.setcaption(std::string(imsg::kCaptionDone));
    fstatus.setaktion(std::string(imsg::kActionDone));
    fstatus.closeframe();
    fsummary = buildsummary();
    dialogs().information(fsummary);
    // The status frame can still be visible after closeframe. In that case the user is also asked
    // to read its messages.
    if (fstatus.visible()) {
        dialogs().information(imsg::kReadTheLog);
    }
    return true;
}

bool TIndexerstellung::abort(const std::string& file) {
    fgrid.db_done();
    // Rows written before the cancel or the error stay: the index as far as it got replaces
    // the old one.
    std::string error;
    // Rows written up to the cancel or the error are kept. Without an attached table there is
    // nothing to move into place.
    if (fattached && !putinplace(file, error)) {
        fstatus.addlog(file, std::string(imsg::kDeleteDbFailed) + " " + file + ": " + error);
    }
    discardtemp();
    speicherfreigabe();
    fstatus.setcaption(std::string(imsg::kCaptionCancelled));
    fstatus.setaktion(std::string(imsg::kActionCancelled));
    fstatus.closeframe();
    dialogs().information(imsg::kCancelled);
    return false;
}

std::string TIndexerstellung::buildsummary() const {
    // Example for a full build: 300 files in 2.5 minutes give "(  120.00/ Min.)". The minutes are
    // floored at 0.1 so that a very short run does not divide by zero.
    const double minutes = (fclock() - fstart) / 60.0;
    std::string rate;
    if (ffull) {
        const double done = static_cast<double>(fcounters.updated + fcounters.added);
        rate = "(" + fixed82(done / std::max(minutes, 0.1)) + std::string(imsg::kSummaryRate);
    }
    const std::string br(kMsgBreak);
    return std::string(imsg::kSummaryHead) + br + std::string(imsg::kSummaryRemoved) + " " +
           std::to_string(fcounters.removed) + br + std::string(imsg::kSummaryUpdated) + " " +
           std::to_string(fcounters.updated) + br + std::string(imsg::kSummaryAdded) + " " +
           std::to_string(fcounters.added) + br + br + std::string(imsg::kSummaryDuration) + " " +
           fixed82(minutes) + std::string(imsg::kSummaryMinutes) + br + rate + br;
}

// Each cue entry adds a row with the path of `row`, its own track name and an empty meta column.
// `row` keeps the values of the last track, and einlesen then overwrites its name.
void TIndexerstellung::addcuetracks(dbrowdata& row, const std::string& path) {
    Rcue cue;
    if (!readcuesheet(path, cue)) {
        return;
    }
    for (const Rcueentry& entry : cue.entrys) {
        row[kMiColName] = cueTrackDisplayName(entry.artist, entry.title, entry.index);
        row[kMiColMeta].clear();
        if (fgrid.db_addrow(row) < 0) {
            dialogs().warning(imsg::kAddRowFailed);
        }
    }
}

bool TIndexerstellung::einlesen(dbrowdata& row, bool addcue,
                                const std::vector<std::string>& platzhalter,
                                const PcbStatus& aktion) {
    const std::string path = row[kMiColPath];
    const std::string name = fileNameNoExt(path);
    row[kMiColName] = name;
    // A CUE sheet counts as read without any tag reader. Its row gets the sheet name, and the
    // return value is true.
    if (checkext(path, ext_cue)) {
        if (addcue) {
            addcuetracks(row, path);
        }
        row[kMiColName] = cueSheetDisplayName(name);
        return true;
    }
    RDisplayValues display;
    RMediaSubfields meta;
    std::string error;
    // A read failure is logged against the path, and the row is neither added nor updated.
    if (!freader.read(path, aktion, display, meta, error)) {
        fstatus.addlog(path, std::string(imsg::kReadException) + error);
        return false;
    }
    row[kMiColName] = mediaDisplayName(name, display.artist, display.title, platzhalter);
    std::string merged;
    // The new fields are merged into the meta text the row already holds. The old text stays when
    // the merge fails.
    if (mergeMediaSubfields(row[kMiColMeta], joinMediaSubfields(meta), merged)) {
        row[kMiColMeta] = merged;
    }
    return true;
}

}  // namespace pk
