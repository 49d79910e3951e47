// Search benchmark: a generated media index of N rows loaded in memory mode 9; every method on
// the sources "t", "l" and the filters of "w"; "g", "u" and "o" on source "t" against
// `grep -c -F -i` over a text file of the same display names; memory of the loaded index in
// modes 9 and 5 (each in a fresh process).
//
//   search_bench [rows=1000000] [folder=/tmp] [sources=tlw] [term] [rounds=3]
//
// Naming sources runs only their cases and skips the memory figures; a term runs only the cases
// of that term, each walk `rounds` times (for profiling).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "bench/search/bench_index.h"
#include "media/filetype_unit.h"
#include "platform/dialogs.h"
#include "search/query/search_unit.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU milliseconds of this process, and of its finished children (grep): steady on a machine
// busy with other work, where wall time is not.
double cpuMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double childCpuMs() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + std::string(key).size());
    }
    return 0;
}

// Best of three runs of grep (through sh), in CPU milliseconds.
double grepMs(const std::string& term, const std::string& file, std::string& count) {
    double best = 1e12;
    for (int round = 0; round < 3; ++round) {
        const std::string cmd = "grep -c -F -i '" + term + "' '" + file + "'";
        const double start = childCpuMs();
        FILE* pipe = ::popen(cmd.c_str(), "r");
        char buffer[64] = {};
        count = std::fgets(buffer, sizeof buffer, pipe) ? buffer : "";
        ::pclose(pipe);
        best = std::min(best, childCpuMs() - start);
    }
    while (!count.empty() && count.back() == '\n')
        count.pop_back();
    return best;
}

// Best of three walks, in CPU milliseconds.
int gRounds = 3;

double searchMs(pk::TDbDynGrid& index, const std::string& term, const pk::RSuchoptionen& opt,
                int32_t& hits) {
    double best = 1e12;
    pk::TResultGrid result(index);
    for (int round = 0; round < gRounds; ++round) {
        result.clear();
        const double start = cpuMs();
        hits = pk::suche(index, result, term, opt).treffer;
        best = std::min(best, cpuMs() - start);
    }
    return best;
}

void searches(const std::string& folder, const std::string& sources, const std::string& only) {
    pk::TDbDynGrid index("Backupgrid");
    const auto start = Clock::now();
    index.db_init(folder, {"searchbench"}, pk::kMemModeAll);
    std::printf("loaded %lld rows in mode 9 in %.0f ms\n", static_cast<long long>(index.rowcount()),
                msSince(start));
    struct Case {
        char32_t source;
        char32_t method;
        std::string term;
        bool grep;
    };
    const std::vector<Case> cases = {
        {U't', U'g', "artist 4711", true},   {U't', U'g', "mädchen", true},
        {U't', U'g', "summer rain", true},   {U't', U'u', "dance", true},
        {U't', U'o', "glück", true},         {U't', U'n', "artst 4711", false},
        {U't', U'n', "sommernacht", false},  {U'l', U'g', "mädchen", false},
        {U'l', U'u', "rock night", false},   {U'l', U'o', "jazz glück", false},
        {U'l', U'n', "sommernacht", false},  {U'w', U'g', "Wertung mind.: 4", false},
        {U'w', U'g', "Gruppe:Party", false}, {U'w', U'g', "Genre: Jazz", false},
    };
    for (const Case& c : cases) {
        if (sources.find(char(c.source)) == std::string::npos || (!only.empty() && c.term != only))
            continue;
        int32_t hits = 0;
        const double ms = searchMs(index, c.term, {c.source, c.method, U'l', U't'}, hits);
        std::printf("source %c method %c %-18s %7d hits %8.1f ms cpu", char(c.source),
                    char(c.method), ("\"" + c.term + "\"").c_str(), hits, ms);
        if (c.grep) {
            std::string count;
            const double g = grepMs(c.term, folder + "searchbench.txt", count);
            std::printf("   grep -c -F -i: %s lines %7.1f ms cpu  ratio %.2f", count.c_str(), g,
                        ms / g);
        }
        std::printf("\n");
    }
}

void memoryInChild(const std::string& folder, uint8_t mode) {
    std::fflush(stdout);
    if (::fork() != 0) {
        int status = 0;
        ::wait(&status);
        return;
    }
    const long baseKb = statusKb("VmRSS:");
    pk::TDbDynGrid index("Backupgrid");
    index.db_init(folder, {"searchbench"}, mode);
    const long rssKb = statusKb("VmRSS:");
    std::printf("mode %d: %lld rows, resident %.1f MB (%.1f bytes/row), table says %.1f MB\n", mode,
                static_cast<long long>(index.rowcount()), (rssKb - baseKb) / 1024.0,
                (rssKb - baseKb) * 1024.0 / double(index.rowcount()),
                double(index.memoryBytes()) / 1048576.0);
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t rows = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const std::string folder = std::string(argc > 2 ? argv[2] : "/tmp") + "/";
    pk::initfiletypes("", "", "");
    const auto start = Clock::now();
    benchindex::generate(folder, rows);
    std::printf("generated %llu rows in %.0f ms\n", static_cast<unsigned long long>(rows),
                msSince(start));
    const std::string sources = argc > 3 ? argv[3] : "";
    for (uint8_t mode : {pk::kMemModeAll, pk::kMemModeHeader}) {
        if (sources.empty())
            memoryInChild(folder, mode);
    }
    gRounds = argc > 5 ? std::max(1, std::atoi(argv[5])) : 3;
    searches(folder, sources.empty() ? "tlw" : sources, argc > 4 ? argv[4] : "");
    std::remove((folder + "searchbench.db").c_str());
    std::remove((folder + "searchbench.txt").c_str());
    return 0;
}
