// Table engine benchmark: generates a media-index table file of N rows, loads it in memory
// modes 9, 5 and 0 (each in a fresh process, for its own peak memory), compares with reading
// the file's bytes from the page cache, and measures db_addrow to a file.
//
//   db_bench [rows=1000000] [folder=/tmp] [keep: leave the generated file | reuse: load the file
//   a run with keep left, without generating it again] [only=<mode>: load in that mode only]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "_ShareIntern/units/db/dbheader.h"
#include "_ShareIntern/units/db/dbrecord.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// CPU seconds of this process (user + system): steadier on a machine busy with other work.
double cpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    // The default clock sums every thread of the process; loadInChild also passes
    // CLOCK_THREAD_CPUTIME_ID to get the calling thread's share alone.
    timespec ts{};
    ::clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

const char* const kArtists[] = {
    "Die Ärzte",          "Abba",      "Kraftwerk", "Nena",        "Pink Floyd",
    "Herbert Grönemeyer", "Daft Punk", "Motörhead", "The Beatles", "Helene Fischer"};
const char* const kWords[] = {"Liebe", "Nacht", "Sommer", "Road",  "Blue",   "Himmel",
                              "Tanz",  "Fire",  "Zeit",   "Heart", "Straße", "Dream"};
const char* const kGenres[] = {"Rock", "Pop", "Electronic", "Schlager", "Metal", "Jazz"};

// Indexes by n modulo size, so any n is valid: n = 25 with 10 entries picks entry 5. The entry is
// copied into a new string.
std::string pick(const char* const* list, size_t size, uint64_t n) {
    return list[n % size];
}

// One row of a media index: display name, path, reserved, 17 metadata subfields.
pk::dbrowdata mediaRow(uint64_t i) {
    // Rows depend only on i, so every run writes the same table, and each pick reads h shifted by
    // a different amount. For i = 0, h is 0, so every pick takes the first entry, the year is 1965
    // and the track 1.
    uint64_t h = i * 2654435761u;
    std::string artist = pick(kArtists, std::size(kArtists), h >> 3);
    std::string title = pick(kWords, std::size(kWords), h >> 7) + " " +
                        pick(kWords, std::size(kWords), h >> 11) + " " + std::to_string(i % 97);
    std::string album =
        pick(kWords, std::size(kWords), h >> 13) + " " + pick(kWords, std::size(kWords), h >> 17);
    std::string year = std::to_string(1965 + h % 58);
    std::string track = std::to_string(1 + i % 14);
    // A one-digit track gets a leading zero: track 3 becomes "03".
    std::string path = "/home/anna/Musik/" + artist + "/" + album + " (" + year + ")/" +
                       (track.size() < 2 ? "0" : "") + track + " - " + title + ".mp3";
    // The pointers into album, track and year stay valid because those strings outlive the loop
    // below. The entries filled only for i divisible by 7, 11, 5 or 9 make the field lengths
    // differ from row to row.
    const char* sub[17] = {album.c_str(),
                           "03:47",
                           "Version 1",
                           "Layer 3",
                           "Joint stereo",
                           "44100 Hz",
                           "320 kBit",
                           kGenres[h % std::size(kGenres)],
                           i % 7 == 0 ? "4" : "",
                           i % 11 == 0 ? "Party/Auto" : "",
                           "12.03.2019 14:22:10",
                           track.c_str(),
                           i % 5 == 0 ? "128" : "",
                           year.c_str(),
                           i % 9 == 0 ? "01.02.2024 20:15:00" : "",
                           i % 9 == 0 ? "3" : "",
                           ""};
    std::string meta;
    // Each subfield is followed by a tab, the last one too, so meta always holds 17 tabs.
    for (const char* s : sub) {
        meta += s;
        meta += '\t';
    }
    return {artist + " - " + title, path, "", meta};
}

// Writes the header, patched with the row count, and then each record preceded by 0x02, with
// record numbers counting from 1. A file already there is truncated.
void generate(const std::string& file, uint64_t rows) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::string header = pk::dbBuildHeader({true, false, false, false}, "#MEDIAINDEX", {});
    // The header is built without rows; the ten characters at kDcPos are overwritten with rows as
    // dbNumber10 renders it.
    header.replace(pk::dbformat::kDcPos, 10, pk::dbNumber10(static_cast<int64_t>(rows)));
    out << header;
    std::string record;
    for (uint64_t i = 0; i < rows; ++i) {
        pk::dbBuildRecord(record, static_cast<int64_t>(i + 1), mediaRow(i));
        out << '\x02' << record;
    }
}

// What reading the file's bytes costs: through 1 MiB reads into one reused buffer, and into
// new memory as big as the file (what holding its bytes costs at least). Best of three.
struct RawRead {
    // File size as the last read measured it. readFile in fresh mode allocates this many bytes, so
    // a plain readFile must run first.
    uint64_t bytes = 0;
    double seconds = 1e9;
    double cpu = 1e9;
    double freshSeconds = 1e9;
    double freshCpu = 1e9;
};

// Runs three rounds and keeps the lowest wall time and CPU time of each kind. Plain mode reads 1
// MiB chunks into one buffer. Fresh mode allocates raw.bytes of uninitialised memory inside the
// timed section, so the allocation and first use of that memory are counted. A round stops at end
// of file or a read error.
void readFile(const std::string& file, bool fresh, RawRead& raw) {
    auto buffer = std::make_unique<char[]>(1 << 20);
    double& best = fresh ? raw.freshSeconds : raw.seconds;
    double& bestCpu = fresh ? raw.freshCpu : raw.cpu;
    for (int round = 0; round < 3; ++round) {
        int fd = ::open(file.c_str(), O_RDONLY);
        auto start = Clock::now();
        double cpuStart = cpuSeconds();
        std::unique_ptr<char[]> whole;
        if (fresh) {
            whole = std::make_unique_for_overwrite<char[]>(raw.bytes);
        }
        uint64_t got = 0;
        for (;;) {
            // In fresh mode a read never asks past the end of whole: for 2.5 MiB it asks 1, 1 and
            // 0.5 MiB, then 0 bytes, and the 0 it gets back ends the loop.
            size_t want = fresh ? std::min<uint64_t>(1 << 20, raw.bytes - got) : 1 << 20;
            ssize_t n = ::read(fd, fresh ? whole.get() + got : buffer.get(), want);
            if (n <= 0) {
                break;
            }
            got += static_cast<uint64_t>(n);
        }
        best = std::min(best, secondsSince(start));
        bestCpu = std::min(bestCpu, cpuSeconds() - cpuStart);
        raw.bytes = got;
        ::close(fd);
    }
}

// Returns the value of the first /proc/self/status line that starts with key, in the kB that file
// reports; atol skips the spaces after the key. Returns 0 if no line matches.
long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::atol(line.c_str() + std::string(key).size());
        }
    }
    return 0;
}

// Runs each load in a forked child, so each mode's peak memory comes from a process no other load
// has run in; the parent only waits. stdout is flushed first so text still buffered is not printed
// by both.
void loadInChild(const std::string& folder, uint8_t mode, uint64_t rows, const RawRead& raw) {
    std::fflush(stdout);
    pid_t pid = ::fork();
    if (pid != 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return;
    }
    long baseKb = statusKb("VmRSS:");
    auto start = Clock::now();
    double cpuStart = cpuSeconds();
    double ownStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    pk::TDbDynGrid grid("Backupgrid");
    bool ok = grid.db_init(folder, {"bench"}, mode);
    double seconds = secondsSince(start);
    double cpu = cpuSeconds() - cpuStart;
    // Big files are read ahead on a second thread: this thread's share is the other part.
    double own = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - ownStart;
    long peakKb = statusKb("VmHWM:");
    std::printf(
        "mode %d: %s %lld rows in %.3f s (cpu %.3f s, %.3f s of it on the loading thread) = "
        "%.0f rows/s, %.0f MB/s, %.2f x raw read (cpu %.2f x), %.2f x read into fresh memory "
        "(cpu %.2f x); peak memory %.1f bytes/row (table says %.1f bytes/row)\n",
        mode, ok ? "loaded" : "FAILED", static_cast<long long>(grid.rowcount()), seconds, cpu, own,
        rows / seconds, raw.bytes / seconds / 1e6, seconds / raw.seconds, cpu / raw.cpu,
        seconds / raw.freshSeconds, cpu / raw.freshCpu, (peakKb - baseKb) * 1024.0 / rows,
        double(grid.memoryBytes()) / rows);
    std::fflush(stdout);
    // _Exit skips destructors and atexit handlers, so the child runs none of the parent's cleanup;
    // it skips flushing stdio too, hence the fflush above.
    std::_Exit(0);
}

// Starts from a new file: any old addrow.db is removed, and an empty table is created and opened
// in header mode. All rows are built before the clock starts, so only the db_addrow calls are
// timed.
void addrows(const std::string& folder, uint64_t rows) {
    pk::TDbDynGrid grid("Backupgrid");
    std::remove((folder + "addrow.db").c_str());
    grid.db_createfile(folder + "addrow.db", 4, {true, false, false, false}, "#MEDIAINDEX");
    grid.db_init(folder, {"addrow"}, pk::kMemModeHeader);
    std::vector<pk::dbrowdata> data;
    for (uint64_t i = 0; i < rows; ++i) {
        data.push_back(mediaRow(i));
    }
    auto start = Clock::now();
    double cpuStart = cpuSeconds();
    for (const pk::dbrowdata& row : data) {
        grid.db_addrow(row);
    }
    double seconds = secondsSince(start);
    double cpu = cpuSeconds() - cpuStart;
    std::printf(
        "db_addrow: %lld rows in %.3f s (cpu %.3f s) = %.0f rows/s (%.0f rows per cpu second)\n",
        static_cast<long long>(rows), seconds, cpu, rows / seconds, rows / cpu);
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments are positional: only= is read from the fourth argument alone, so choosing a mode
    // needs a third, e.g. db_bench 1000 /tmp x only=5.
    uint64_t rows = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    std::string folder = std::string(argc > 2 ? argv[2] : "/tmp") + "/";
    std::string file = folder + "bench.db";
    std::string keep = argc > 3 ? argv[3] : "";
    int only = argc > 4 && std::string(argv[4]).starts_with("only=") ? std::atoi(argv[4] + 5) : -1;
    auto start = Clock::now();
    // reuse loads the file a keep run left. The rows argument should match that file, as the
    // per-row figures divide by it.
    if (keep != "reuse") {
        generate(file, rows);
        std::printf("generated %s with %llu rows in %.1f s\n", file.c_str(),
                    static_cast<unsigned long long>(rows), secondsSince(start));
    }
    RawRead raw;
    // The plain read must come first: it sets raw.bytes, which the fresh read allocates.
    readFile(file, false, raw);
    readFile(file, true, raw);
    std::printf(
        "raw read from page cache: %.1f MB in %.3f s (cpu %.3f s) = %.0f MB/s; into fresh "
        "memory %.3f s (cpu %.3f s)\n",
        raw.bytes / 1e6, raw.seconds, raw.cpu, raw.bytes / raw.seconds / 1e6, raw.freshSeconds,
        raw.freshCpu);
    for (uint8_t mode : {pk::kMemModeAll, pk::kMemModeHeader, pk::kMemModeNone}) {
        if (only < 0 || only == mode) {
            loadInChild(folder, mode, rows, raw);
        }
    }
    // With only= the run ends here, with no addrow test, and the generated file stays.
    if (only >= 0) {
        return 0;
    }
    addrows(folder, std::min<uint64_t>(rows, 100000));
    if (keep != "keep" && keep != "reuse") {
        std::remove(file.c_str());
    }
    std::remove((folder + "addrow.db").c_str());
    return 0;
}
