// Sorting the result grid: a generated index of N rows in memory, all rows shown, then each
// sort kind timed once (wall and CPU milliseconds).
//
//   resultgrid_sort_bench [rows=500000] [folder=/tmp]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "_ShareIntern/units/db/dbheader.h"
#include "_ShareIntern/units/db/dbrecord.h"
#include "search/resultgrid/resultgrid_sort.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace {

double cpuMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Names and values that repeat often, so equal keys are common, as in a real collection.
pk::dbrowdata row(uint64_t i) {
    const uint64_t h = (i * 0x9E3779B97F4A7C15ull) >> 20;
    const std::string name =
        "Künstler " + std::to_string(h % 7919) + " - Titel " + std::to_string(h % 104729);
    const std::string date = std::to_string(10 + h % 18) + "." + std::to_string(10 + h % 3) + "." +
                             std::to_string(1990 + h % 30) + " 12:00:00";
    std::string meta = "Album " + std::to_string(h % 997) + "\t" + std::to_string(h % 9) + ":" +
                       std::to_string(10 + h % 50) + "\t\t\t\t44100 Hz\t" +
                       std::to_string(64 + h % 256) + " kBit\tGenre " + std::to_string(h % 23) +
                       "\t" + std::to_string(h % 6) + "\t\t" + date + "\t" +
                       std::to_string(1 + h % 14) + "\t\t" + std::to_string(1960 + h % 60) +
                       "\t\t" + std::to_string(h % 40) + "\t\t";
    return {name, "/musik/" + std::to_string(h % 311) + "/" + name + ".mp3", "", meta};
}

void generate(const std::string& file, uint64_t rows) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::string header = pk::dbBuildHeader({true, false, false, false}, "#MEDIAINDEX", {});
    header.replace(pk::dbformat::kDcPos, 10, pk::dbNumber10(static_cast<int64_t>(rows)));
    out << header;
    std::string record;
    for (uint64_t i = 0; i < rows; ++i) {
        pk::dbBuildRecord(record, static_cast<int64_t>(i + 1), row(i));
        out << '\x02' << record;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t rows = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 500000;
    const std::string folder = argc > 2 ? std::string(argv[2]) + "/" : "/tmp/";
    generate(folder + "sortbench.db", rows);
    pk::TDbDynGrid index("sortbench");
    if (!index.db_init(folder, {"sortbench"}, pk::kMemModeAll)) {
        std::fprintf(stderr, "cannot load %ssortbench.db\n", folder.c_str());
        return 1;
    }
    pk::TResultGrid result(index);
    std::vector<int64_t> refs;
    std::vector<std::string> names;
    for (int64_t r = 0; r < index.rowcount(); ++r) {
        refs.push_back(r);
        names.push_back(index.getcell(0, r));
    }
    result.addhits(refs, {names.begin(), names.end()});
    result.removetrailingempty();
    std::printf("%zu rows\n", refs.size());
    const int kinds[] = {pk::rs_name,        pk::rs_album, pk::rs_laenge, pk::rs_bitrate,
                         pk::rs_verzeichnis, pk::rs_datum, pk::rs_genre,  pk::rs_mischen};
    for (int kind : kinds) {
        for (bool ascending : {true, false}) {
            const auto start = std::chrono::steady_clock::now();
            const double cpu = cpuMs();
            pk::sortresultgrid(result, kind, ascending, pk::clockRandom());
            const double wall =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            std::printf("kind %2d %s  %8.0f ms wall  %8.0f ms cpu\n", kind,
                        ascending ? "aufst." : "abst. ", wall, cpuMs() - cpu);
        }
    }
    index.db_done();
    std::remove((folder + "sortbench.db").c_str());
    return 0;
}
