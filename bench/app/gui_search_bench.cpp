// A search through the main window against `pkctl search` on the same generated index: the
// time from Enter in the search input until the hits are shown (with and without loading the
// index first), the pkctl run (load, walk and printing the hits to /dev/null), and how long the
// window's event loop went without a turn while the walk ran (it must keep repainting).
//
//   gui_search_bench [rows=1000000] [folder=/tmp/pk-gui-search-bench] [term=liebe] [rounds=3]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ui/mainform.h"
#include "app/ui/program_windows.h"
#include "bench/search/bench_index.h"
#include "platform/scripted_dialogs.h"
#include "search/ui/resultgrid_view.h"
#include "search/ui/search_panel.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// pkctl search, its output thrown away; wall milliseconds.
double pkctlMs(const std::string& dataPath, const std::string& term) {
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execl(PK_PKCTL_BIN, "pkctl", "--data-path", dataPath.c_str(), "search", "--index",
                "searchbench", term.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return msSince(start);
}

bool waitFor(const std::function<bool()>& done, int ms) {
    const auto start = Clock::now();
    while (!done()) {
        if (msSince(start) > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct RGuiRun {
    double hitsMs = 0;    // Enter until the walk has ended and the hits are in the view
    double paintMs = 0;   // the first paint of the grid afterwards
    double maxGapMs = 0;  // longest time the event loop did not turn during the walk
    int hits = 0;
};

RGuiRun guiSearch(pk::TMainform& form, const std::string& term, bool reload) {
    pk::TSearchPanel* panel = form.searchPanel();
    if (reload)  // choosing the index again closes it: the search loads it first
        Q_EMIT panel->indexSelector()->activated(panel->indexSelector()->currentIndex());
    panel->setTerm(term);
    QLineEdit* line = panel->input()->lineEdit();
    line->setFocus();
    RGuiRun run;
    auto lastTurn = Clock::now();
    QTimer turns;
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        run.maxGapMs = std::max(run.maxGapMs, msSince(lastTurn));
        lastTurn = Clock::now();
    });
    const auto start = Clock::now();
    turns.start();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &enter);
    waitFor([&] { return !form.searching(); }, 600000);
    run.hitsMs = msSince(start);
    turns.stop();
    const auto paint = Clock::now();
    form.resultView()->viewport()->grab();
    run.paintMs = msSince(paint);
    run.hits = form.resultView()->model()->rowCount();
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t rows = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const std::string folder = argc > 2 ? argv[2] : "/tmp/pk-gui-search-bench";
    const std::string term = argc > 3 ? argv[3] : "liebe";
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 3;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string dataPath = folder + "/appdata/Plattenkiste";
    fs::create_directories(dataPath + "/index");
    fs::create_directories(folder + "/run");
    fs::permissions(folder + "/run", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (folder + "/run").c_str(), 1);
    const auto generated = Clock::now();
    benchindex::generate(dataPath + "/index/", rows);
    fs::remove(dataPath + "/index/searchbench.txt");
    std::printf("generated %llu rows in %.0f ms\n", static_cast<unsigned long long>(rows),
                msSince(generated));
    // The information thread would read 1,000,000 missing files: off, as pkctl has none.
    std::ofstream(dataPath + "/Plattenkiste.INI")
        << "[KONFIG]\nAKTUELL=searchbench\nZusatzinfosladen=0\nALBENEXPLORER=0\n";

    std::vector<double> pkctl;
    for (int i = 0; i < rounds; ++i)
        pkctl.push_back(pkctlMs(dataPath, term));

    QApplication app(argc, argv);
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    pk::TMainform form;
    pk::RStartupInput input;
    input.executablePath = folder + "/bin/Plattenkiste";
    input.bases = {folder + "/appdata", ""};
    if (!form.FormCreate(input)) {
        std::fprintf(stderr, "main window did not start\n");
        return 1;
    }
    pk::TProgramWindows windows;
    form.attachWindows(&windows);
    waitFor([&] { return form.startup().state().FbStartExecuted && !form.searching(); }, 600000);

    std::vector<double> loaded, cached, paints, gaps;
    int hits = 0;
    for (int i = 0; i < rounds; ++i) {
        RGuiRun withLoad = guiSearch(form, term, true);
        RGuiRun walkOnly = guiSearch(form, term, false);
        loaded.push_back(withLoad.hitsMs);
        cached.push_back(walkOnly.hitsMs);
        paints.push_back(walkOnly.paintMs);
        gaps.push_back(std::max(withLoad.maxGapMs, walkOnly.maxGapMs));
        hits = walkOnly.hits;
    }
    std::printf("term \"%s\": %d hits\n", term.c_str(), hits);
    std::printf("pkctl search (load, walk, print): median %.0f ms\n", median(pkctl));
    std::printf("GUI, index loaded first:          median %.0f ms (%.2fx pkctl)\n", median(loaded),
                median(loaded) / median(pkctl));
    std::printf("GUI, index already loaded:        median %.0f ms (%.2fx pkctl)\n", median(cached),
                median(cached) / median(pkctl));
    std::printf("first paint of the grid after the walk: median %.1f ms\n", median(paints));
    std::printf("longest pause of the window's event loop during a walk: %.1f ms\n",
                *std::max_element(gaps.begin(), gaps.end()));
    form.close();
    return 0;
}
