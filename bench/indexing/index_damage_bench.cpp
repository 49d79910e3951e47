// Damage and interruption of indexes, on large ones; prints its figures:
//   a) a generated index cut off, and single bytes of its records changed, at many positions:
//      what loading keeps, and whether a row added behind a cut reads back;
//   b) a search loop in a second process while full builds replace the index again and again:
//      every search must see the old or the new index whole;
//   c) full builds killed (SIGKILL) at random moments: the old index must load afterwards, and
//      the next build clears what a killed one left.
//
//   index_damage_bench MUSIC [rows=100000] [positions=200] [rebuilds=40] [kills=40]
// MUSIC: a tree made by make_bench_tree.sh (a few thousand files give builds of about a second).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "_ShareIntern/units/db/dbheader.h"
#include "_ShareIntern/units/db/dbrecord.h"
#include "_ShareIntern/units/db/dbsidefiles.h"
#include "indexing/indexerstellung_unit.h"
#include "media/filetype_unit.h"
#include "platform/paths.h"
#include "platform/scripted_dialogs.h"
#include "search/query/search_unit.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Returns the upper median of a copy: {1, 2, 3, 4} gives 3, and an empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// ---- a) damage ------------------------------------------------------------------------------

pk::dbrowdata benchRow(uint64_t i) {
    // Builds a deterministic row i. The display name and path carry i, so no two rows are equal;
    // the artist repeats every 300 rows, and each album holds 12 consecutive rows.
    std::string n = std::to_string(i);
    std::string meta = "Album " + std::to_string(i / 12) + "\t03:" + std::to_string(10 + i % 50) +
                       "\tVersion 1\tLayer 3\tJoint stereo\t44100 Hz\t320 kBit\tRock\t\t\t" +
                       "12.03.2019 14:22:10\t" + std::to_string(1 + i % 12) + "\t\t2001\t\t\t\t";
    return {"Künstler " + std::to_string(i % 300) + " - Stück " + n,
            "/musik/Künstler " + std::to_string(i % 300) + "/Album " + std::to_string(i / 12) +
                "/" + n + " Stück.mp3",
            "", meta};
}

// Each value is followed by 0x1F, so both the values and where they split count when two rows are
// compared; an empty value still adds its separator.
std::string joined(const pk::dbrowdata& values) {
    std::string out;
    for (const std::string& v : values) {
        out += v;
        out += '\x1F';
    }
    return out;
}

// Offsets in starts and fieldsEnds ascend, which the binary searches in damage rely on.
struct RGenerated {
    std::string bytes;
    std::vector<size_t> starts;      // each record's 0x02
    std::vector<size_t> fieldsEnds;  // after each record's last 0x05
    std::vector<std::string> rows;   // each record's values, joined
};

// Builds the same bytes the table file gets: the header with the row count patched in, then 0x02
// and the record for each row, numbered from 1. The whole file is held in memory.
RGenerated generate(uint64_t rows) {
    RGenerated g;
    g.bytes = pk::dbBuildHeader({true, false, false, false}, "#MEDIAINDEX", {});
    g.bytes.replace(pk::dbformat::kDcPos, 10, pk::dbNumber10(static_cast<int64_t>(rows)));
    std::string record;
    for (uint64_t i = 0; i < rows; ++i) {
        pk::dbrowdata values = benchRow(i);
        pk::dbBuildRecord(record, static_cast<int64_t>(i + 1), values);
        g.starts.push_back(g.bytes.size());
        g.bytes += '\x02';
        g.bytes += record;
        g.fieldsEnds.push_back(g.bytes.size());
        g.rows.push_back(joined(values));
    }
    return g;
}

// Writes bytes[from, to) at the same offsets in the file, repeating after short writes. It stops
// the program on a failed or empty write.
void pwriteAll(int fd, const std::string& bytes, size_t from, size_t to) {
    while (from < to) {
        ssize_t n = ::pwrite(fd, bytes.data() + from, to - from, static_cast<off_t>(from));
        if (n <= 0) {
            std::printf("pwrite failed\n");
            std::exit(1);
        }
        from += static_cast<size_t>(n);
    }
}

// Deletes every file in folder whose name starts with name + ".db.", so those left by one round do
// not reach the next.
void removeBackups(const std::string& folder, const std::string& name) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".db.")) {
            fs::remove(entry.path());
        }
    }
}

// Live rows of a load for reading only, with their values when `values`.
struct RLoaded {
    bool ok = false;
    int64_t live = 0;
    std::unordered_map<std::string, int> rows;
};

// Loads with kMemModeAll when values are wanted, else kMemModeNone. Rows that db_checkrow rejects
// are skipped, and each readable row's joined values are counted, so a row loaded twice shows as
// 2.
RLoaded loadForReading(const std::string& folder, const std::string& name, bool values) {
    RLoaded out;
    pk::TDbDynGrid grid("bench");
    out.ok = grid.db_init(folder, {name}, values ? pk::kMemModeAll : pk::kMemModeNone, true);
    for (int64_t r = 0; r < grid.rowcount(); ++r) {
        pk::dbrowdata row;
        if (!grid.db_checkrow(r)) {
            continue;
        }
        ++out.live;
        if (values && grid.db_getrow(r, row)) {
            ++out.rows[joined(row)];
        }
    }
    return out;
}

void damage(const std::string& folder, uint64_t rows, int positions) {
    const std::string name = "damage";
    const std::string file = folder + name + ".db";
    auto start = Clock::now();
    RGenerated g = generate(rows);
    std::printf("a) generated %s: %llu rows, %.1f MB in %.1f s\n", file.c_str(),
                static_cast<unsigned long long>(rows), g.bytes.size() / 1e6, secondsSince(start));
    std::mt19937_64 random(20240601);
    // Positions lie from the first record's 0x02 to the last byte, so the header is never cut or
    // changed.
    const size_t area = g.starts.front();
    std::uniform_int_distribution<size_t> anywhere(area, g.bytes.size() - 1);
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);

    // Cuts, from the end towards the start: each one only rewrites what the one before changed.
    std::vector<size_t> cuts;
    for (int i = 0; i < positions; ++i) {
        cuts.push_back(anywhere(random));
    }
    std::sort(cuts.rbegin(), cuts.rend());
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    pwriteAll(fd, g.bytes, 0, g.bytes.size());
    int cutFailures = 0;
    std::vector<double> cutLoads;
    for (size_t cut : cuts) {
        // Before each cut, the header and up to 8 KiB below the cut are rewritten from the
        // generated bytes, never starting below the first record: a cut at 5000 rewrites from the
        // first record up to 5000.
        pwriteAll(fd, g.bytes, 0, pk::dbformat::kHeaderSize);
        pwriteAll(fd, g.bytes, std::max(area, cut > 8192 ? cut - 8192 : 0), cut);
        if (::ftruncate(fd, static_cast<off_t>(cut)) != 0) {
            std::printf("ftruncate failed\n");
            std::exit(1);
        }
        // Records whose field end lies at or before the cut are whole: with ends 100, 200 and 300
        // and a cut at 200, upper_bound stops at 300 and expected is 2.
        auto whole = std::upper_bound(g.fieldsEnds.begin(), g.fieldsEnds.end(), cut);
        const int64_t expected = whole - g.fieldsEnds.begin();
        auto loadStart = Clock::now();
        RLoaded before = loadForReading(folder, name, false);
        cutLoads.push_back(secondsSince(loadStart));
        bool added = false;
        {
            pk::TDbDynGrid writer("bench");
            // Appends a row unlike any generated one, since rows + cut lies past their numbers,
            // inside its own scope so the writer is destroyed before the file is loaded again; -1
            // stands for a failed open.
            int32_t row = writer.db_init(folder, {name}, pk::kMemModeNone)
                              ? writer.db_addrow(benchRow(rows + cut))
                              : -1;
            added = row >= 0 && writer.getrowinf(row).starts_with("N\t");
        }
        // Cleared here so that only dialogs shown by the load after the writer count against the
        // file.
        dialogs.shown.clear();
        RLoaded after = loadForReading(folder, name, false);
        // A cut passes when both loads succeed, the first finds exactly the whole records, the
        // added row reads back as one more, and that load shows no dialog.
        bool ok = before.ok && before.live == expected && added && after.ok &&
                  after.live == expected + 1 && dialogs.shown.empty();
        if (!ok) {
            ++cutFailures;
            std::printf("   cut at %zu: expected %lld rows, read %lld, after adding one %lld%s\n",
                        cut, static_cast<long long>(expected), static_cast<long long>(before.live),
                        static_cast<long long>(after.live),
                        dialogs.shown.empty() ? "" : " (file not whole after the writer)");
        }
        removeBackups(folder, name);
    }
    std::printf(
        "a) cuts: %zu positions, %d failed (rows of whole records read, a row added behind them "
        "reads back, the file loads without a warning afterwards); load %.3f s (median)\n",
        cuts.size(), cutFailures, median(cutLoads));

    // Single bytes changed: what stays readable.
    pwriteAll(fd, g.bytes, 0, g.bytes.size());
    // The cuts left the file shortened, possibly with a row written past the last cut. After the
    // full rewrite above, the file is also cut to the generated length.
    if (::ftruncate(fd, static_cast<off_t>(g.bytes.size())) != 0) {
        std::printf("ftruncate failed\n");
        std::exit(1);
    }
    std::unordered_map<std::string, int> all;
    for (const std::string& row : g.rows) {
        ++all[row];
    }
    int flipFailures = 0;
    int64_t lostRows = 0;
    int64_t maxLost = 0;
    std::map<int, int> lostHistogram;
    std::vector<double> flipLoads;
    for (int i = 0; i < positions; ++i) {
        const size_t pos = anywhere(random);
        const auto old = static_cast<unsigned char>(g.bytes[pos]);
        // The candidate values are 0x02 and 0x05 as the record start and field end marked in
        // RGenerated, 0x09 as the tab between subfields, 0x00, the old byte with its lowest or
        // highest bit flipped, and a random byte. One of them is picked at random.
        const unsigned char choices[] = {0x00,
                                         0x02,
                                         0x05,
                                         0x09,
                                         static_cast<unsigned char>(old ^ 1),
                                         static_cast<unsigned char>(old ^ 0x80),
                                         static_cast<unsigned char>(random())};
        const unsigned char value = choices[random() % std::size(choices)];
        ::pwrite(fd, &value, 1, static_cast<off_t>(pos));
        // The byte written above is put back right after the load, so each change is judged alone
        // against an otherwise whole file.
        auto loadStart = Clock::now();
        RLoaded loaded = loadForReading(folder, name, true);
        flipLoads.push_back(secondsSince(loadStart));
        ::pwrite(fd, &old, 1, static_cast<off_t>(pos));
        // The record the byte lies in: the last one starting at or before it.
        size_t hit = std::upper_bound(g.starts.begin(), g.starts.end(), pos) - g.starts.begin() - 1;
        // hit is never negative, since every pos lies at or after starts[0]. A row counts as lost
        // once for each copy the load holds fewer of than the generated file. Extra or altered
        // rows the load read are not counted, and onlyItsOwn turns false once a row other than the
        // hit one goes missing.
        int64_t lost = 0;
        bool onlyItsOwn = true;
        for (const auto& [row, count] : all) {
            auto found = loaded.rows.find(row);
            int missing = count - (found == loaded.rows.end() ? 0 : std::min(found->second, count));
            lost += missing;
            onlyItsOwn = onlyItsOwn && (missing == 0 || row == g.rows[hit]);
        }
        lostRows += lost;
        maxLost = std::max(maxLost, lost);
        ++lostHistogram[static_cast<int>(lost)];
        // A change fails when the file does not load, more than one row goes missing, or the
        // missing row is not the one holding the byte.
        if (!loaded.ok || lost > 1 || !onlyItsOwn) {
            ++flipFailures;
            std::printf("   byte %zu (0x%02X -> 0x%02X): %s, %lld rows lost\n", pos, old, value,
                        loaded.ok ? "loaded" : "NOT LOADED", static_cast<long long>(lost));
        }
    }
    ::close(fd);
    std::printf(
        "a) changed bytes: %d positions, %d failed (more than the row holding the byte "
        "lost); rows lost: %lld in all, at most %lld at once; load %.3f s (median)\n",
        positions, flipFailures, static_cast<long long>(lostRows), static_cast<long long>(maxLost),
        median(flipLoads));
    for (const auto& [lost, count] : lostHistogram) {
        std::printf("   %d row(s) lost: %d times\n", lost, count);
    }
    fs::remove(file);
}

// ---- b) and c) builds -----------------------------------------------------------------------

const std::string kIndex = "bench";

// A full build over the tree, or over the first half of its files.
bool build(const std::string& music, const std::string& ordner, bool half) {
    // Builds a whole pipeline per call. With half, the file list is cut to its first rowcount / 2
    // entries (3001 files give 1500) before building into ordner under kIndex. Returns what
    // indexerstellung returns.
    pk::TDbDynGrid grid("Backupgrid");
    pk::Tstatusframe status;
    pk::Tsubdirectory scanner;
    pk::TVerzliste verzliste;
    pk::TIndexerstellung erstellung(grid, status, scanner, verzliste);
    pk::readFolderIntoList(scanner, &erstellung.dateien(), music, true, true, true, true, false);
    if (half) {
        erstellung.dateien().setrowcount(erstellung.dateien().rowcount() / 2);
    }
    return erstellung.indexerstellung(ordner, kIndex, false, {}, {});
}

// What a search sees: the live rows it walks and its hits.
struct RSeen {
    bool ok = false;
    int64_t rows = 0;
    int32_t hits = 0;
    // The defaulted == makes two searches match when ok, rows and hits are all equal; this is how
    // a search is matched to the whole or the half index.
    bool operator==(const RSeen&) const = default;
};

RSeen search(const std::string& ordner) {
    RSeen seen;
    pk::TDbDynGrid index("Backupgrid");
    seen.ok = index.db_init(ordner, {kIndex}, pk::konfig().indexmemmode, true);
    if (!seen.ok) {
        return seen;
    }
    for (int64_t r = 0; r < index.rowcount(); ++r) {
        seen.rows += index.db_checkrow(r) ? 1 : 0;
    }
    pk::TResultGrid result(index);
    seen.hits = pk::suche(index, result, "Künstler", {U't', U'u', U'l', U't'}).treffer;
    return seen;
}

// The child alternates builds of the half tree (even i) and the whole one, then leaves with _Exit.
// The parent searches in a loop until waitpid with WNOHANG reports the child gone, sorting each
// search into whole, half, neither, or not loaded.
void rebuildsUnderSearch(const std::string& music, const std::string& ordner, int rebuilds,
                         const RSeen& whole, const RSeen& half) {
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child == 0) {
        for (int i = 0; i < rebuilds; ++i) {
            build(music, ordner, i % 2 == 0);
        }
        std::_Exit(0);
    }
    int searches = 0;
    int sawWhole = 0;
    int sawHalf = 0;
    int failed = 0;
    int partial = 0;
    auto start = Clock::now();
    for (int status = 0; ::waitpid(child, &status, WNOHANG) == 0;) {
        RSeen seen = search(ordner);
        ++searches;
        if (!seen.ok) {
            ++failed;
        } else if (seen == whole) {
            ++sawWhole;
        } else if (seen == half) {
            ++sawHalf;
        } else {
            ++partial;
        }
    }
    std::printf(
        "b) %d full builds in %.1f s while %d searches ran: %d saw the whole tree (%lld rows, %d "
        "hits), %d the half (%lld rows, %d hits), %d saw a part, %d found no index\n",
        rebuilds, secondsSince(start), searches, sawWhole, static_cast<long long>(whole.rows),
        whole.hits, sawHalf, static_cast<long long>(half.rows), half.hits, partial, failed);
}

// A kill before the new index is renamed into place must leave the old one, a kill after it
// the new one; never anything else.
void killedBuilds(const std::string& music, const std::string& ordner, int kills,
                  double buildSeconds, const RSeen& whole, const RSeen& half) {
    // A fixed seed gives the same kill moments on each run. Moments run from 0 to 1.2 times the
    // measured build time, in milliseconds, so some builds finish before the kill: a build of 1.0
    // s gives 0 to 1200 ms.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> moment(0, static_cast<int>(buildSeconds * 1200));
    RSeen before = search(ordner);
    int killed = 0;
    int finished = 0;
    int oldLoaded = 0;
    int newLoaded = 0;
    int wrong = 0;
    int tempLeft = 0;
    for (int i = 0; i < kills; ++i) {
        // Each build targets the other tree than the current index, so a finished build always
        // changes what a search sees.
        const bool halfTree = before == whole;
        const RSeen newer = halfTree ? half : whole;
        std::fflush(stdout);
        pid_t child = ::fork();
        if (child == 0) {
            build(music, ordner, halfTree);
            std::_Exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // WIFEXITED holds only for a child that finished before the SIGKILL; a killed one ends by
        // the signal.
        const bool done = WIFEXITED(status);
        const RSeen seen = search(ordner);
        (done ? finished : killed) += 1;
        // A killed build may leave the old index or the new one; a finished one must leave the new
        // one, and anything else counts as wrong.
        if (!done && seen == before) {
            ++oldLoaded;
        } else if (!done && seen == newer) {
            ++newLoaded;
        } else if (!done || !(seen == newer)) {
            ++wrong;
            std::printf("   build %d (%s): the index has %lld rows%s\n", i,
                        done ? "finished" : "killed", static_cast<long long>(seen.rows),
                        seen.ok ? "" : " (does not load)");
        }
        // Counts the rounds after which the index's temporary file still exists.
        tempLeft += fs::exists(pk::dbTempFile(ordner + kIndex + ".db")) ? 1 : 0;
        // A search that failed to load leaves the last loaded state as the reference for the next
        // round.
        before = seen.ok ? seen : before;
    }
    // One more full build, which must remove any temporary file the killed builds left.
    const bool rebuilt = build(music, ordner, false);
    const bool tempGone = !fs::exists(pk::dbTempFile(ordner + kIndex + ".db"));
    std::printf(
        "c) %d builds killed at random moments (%d more finished first): afterwards the old index "
        "loaded %d times, the new one (killed after the rename) %d times, anything else %d times; "
        "a killed build's temporary file was left %d times, the next build %s it%s\n",
        killed, finished, oldLoaded, newLoaded, wrong, tempLeft,
        tempGone ? "removed" : "did NOT remove", rebuilt ? "" : " (and FAILED)");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s MUSIC [rows] [positions] [rebuilds] [kills]\n", argv[0]);
        return 2;
    }
    const std::string music = pk::includeTrailingDelim(argv[1]);
    // Arguments are positional; atoi and strtoull give 0 for text that is not a number.
    const uint64_t rows = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 100000;
    const int positions = argc > 3 ? std::atoi(argv[3]) : 200;
    const int rebuilds = argc > 4 ? std::atoi(argv[4]) : 40;
    const int kills = argc > 5 ? std::atoi(argv[5]) : 40;
    // Every message of the damaged loads also goes to standard error: the figures are enough.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::close(null);
    const std::string folder = (fs::temp_directory_path() / "pk-index-damage-bench/").string();
    fs::remove_all(folder);
    fs::create_directories(folder);
    damage(folder, rows, positions);

    pk::ScriptedDialogs quiet;
    pk::ScopedDialogs scope(quiet);
    pk::initfiletypes("", "", "");
    pk::konfig().indexmemmode = 5;
    auto start = Clock::now();
    // The half build comes first, so the whole build that follows replaces an existing index, and
    // only that build is timed. A search after each one records what it looks like.
    if (!build(music, folder, true)) {
        std::printf("build over %s failed\n", music.c_str());
        return 1;
    }
    const RSeen half = search(folder);
    start = Clock::now();
    build(music, folder, false);
    const double buildSeconds = secondsSince(start);
    const RSeen whole = search(folder);
    std::printf("b) a full build of %lld files takes %.2f s\n", static_cast<long long>(whole.rows),
                buildSeconds);
    rebuildsUnderSearch(music, folder, rebuilds, whole, half);
    killedBuilds(music, folder, kills, buildSeconds, whole, half);
    fs::remove_all(folder);
    return 0;
}
