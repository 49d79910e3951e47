// Index build over a generated tree: full build, then a quick update with nothing changed.
// Usage: index_bench FOLDER [passes]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "indexing/indexerstellung_unit.h"
#include "media/filetype_unit.h"
#include "platform/paths.h"
#include "platform/scripted_dialogs.h"
#include "settings/konfig.h"

namespace {

// erstellung takes references to the four members above it. They are declared, and so constructed,
// before it and destroyed after it, so keep that order.
struct Session {
    pk::TDbDynGrid grid{"Backupgrid"};
    pk::Tstatusframe status;
    pk::Tsubdirectory scanner;
    pk::TVerzliste verzliste;
    pk::TIndexerstellung erstellung{grid, status, scanner, verzliste};
};

// Seconds for scan + build; `files` gets the number of files in the list.
double run(const std::string& music, const std::string& ordner, bool quick, int64_t& files) {
    // A new Session per call, so only the files in ordner carry over between runs. The timed span
    // covers the folder scan and the index build.
    Session s;
    auto start = std::chrono::steady_clock::now();
    pk::readFolderIntoList(s.scanner, &s.erstellung.dateien(), music, true, true, true, true,
                           false);
    files = s.erstellung.dateien().rowcount();
    s.erstellung.indexerstellung(ordner, "bench", quick, {}, {});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [passes]\n", argv[0]);
        return 2;
    }
    // The folder gets a trailing delimiter before it is scanned.
    const std::string music = pk::includeTrailingDelim(argv[1]);
    const int passes = argc > 2 ? std::atoi(argv[2]) : 3;
    const std::string ordner =
        (std::filesystem::temp_directory_path() / "pk-index-bench/").string();
    std::filesystem::create_directories(ordner);
    pk::ScriptedDialogs quiet;
    pk::ScopedDialogs scope(quiet);
    pk::initfiletypes("", "", "");
    pk::konfig().indexmemmode = 9;
    int64_t files = 0;
    run(music, ordner, false, files);  // warms the page cache
    // Full builds run first, then quick updates, each kind the best of passes runs; the quick
    // updates run against the index the last full build left in ordner.
    for (const bool quick : {false, true}) {
        double best = 1e30;
        for (int p = 0; p < passes; ++p) {
            best = std::min(best, run(music, ordner, quick, files));
        }
        // files holds the count from the last run.
        std::printf("%-13s %7lld files  %8.3f s  %10.0f files/s\n",
                    quick ? "quick update" : "full build", static_cast<long long>(files), best,
                    static_cast<double>(files) / best);
    }
    std::filesystem::remove_all(ordner);
    return 0;
}
