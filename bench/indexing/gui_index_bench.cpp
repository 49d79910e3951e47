// Building an index through the index windows against `pkctl index create` on the same tree:
// the time from "Verzeichnis(e) hinzufügen" until the build has finished (folder walk and
// build, both on the windows' worker), the pkctl run, and the longest time the event loop went
// without a turn meanwhile (the windows must keep repainting).
//
//   gui_index_bench TREE [rounds=3]      (make the tree with make_bench_tree.sh)
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "indexing/indexverwaltung_unit.h"
#include "indexing/ui/indexerstellen_qt.h"
#include "indexing/ui/indexwindows.h"
#include "media/filetype_unit.h"
#include "platform/scripted_dialogs.h"
#include "settings/konfig.h"
#include "tests/indexing/ui/filetype_question.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double pkctlMs(const std::string& dataPath, const std::string& name, const std::string& tree) {
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(PK_PKCTL_BIN, "pkctl", "--data-path", dataPath.c_str(), "index", "create",
                name.c_str(), tree.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return msSince(start);
}

struct RGuiRun {
    double ms = 0;
    double walkMs = 0;  // until the added folder is read
    double maxGapMs = 0;
    double maxGapAtMs = 0;  // when that pause ended, from the start of the round
    bool ok = false;
};

RGuiRun guiBuild(pk::TIndexWindows& windows, pk::ScriptedDialogs& dialogs, const std::string& tree,
                 const QString& name) {
    RGuiRun run;
    windows.openCreation(false, std::string(pk::kKeinIndex));
    QWidget* dialog = &windows.creationWindow();
    dialog->findChild<QComboBox*>(QStringLiteral("indexname"))->lineEdit()->setText(name);
    dialogs.folders.push_back(tree);
    auto start = Clock::now();
    auto lastTurn = start;
    QTimer turns;
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const double gap = msSince(lastTurn);
        if (gap > run.maxGapMs) {
            run.maxGapMs = gap;
            run.maxGapAtMs = msSince(start);
        }
        lastTurn = Clock::now();
    });
    int finished = 0;
    bool built = false;
    const auto connection =
        QObject::connect(&windows, &pk::TIndexWindows::buildFinished, [&](const QString&, bool ok) {
            ++finished;
            built = ok;
        });
    start = Clock::now();
    turns.start();
    // Each press waits for its click: an accessible press is animated, and a create pressed
    // before the folder is in the list is refused ("Es wurden keine Verzeichnisliste gewählt!")
    // and left the rounds waiting for a build that never started.
    // The loops below sleep until an event comes (the 1 ms timer wakes them): a loop that
    // only polled took a core from the worker and doubled the build's time on a busy machine.
    pktest::answerFileTypes(pktest::kAllMediaFiles);
    bool started = pktest::pressButton(dialog, QStringLiteral("Verzeichnis(e) hinzufügen"));
    while (windows.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.walkMs = msSince(start);
    started =
        started && pktest::pressButton(dialog, QStringLiteral("Index Erstellen / Aktualisieren"));
    while (started && finished == 0 && msSince(start) < 1800000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.ms = msSince(start);
    turns.stop();
    QObject::disconnect(connection);
    run.ok = finished > 0 && built;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui_index_bench TREE [rounds=3]\n");
        return 2;
    }
    const std::string tree = fs::absolute(argv[1]).string();
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string work = fs::temp_directory_path() / "pk-gui-index-bench";
    fs::remove_all(work);
    const std::string dataPath = work + "/data";
    fs::create_directories(dataPath + "/index");

    std::vector<double> pkctl;
    for (int i = 0; i < rounds; ++i)
        pkctl.push_back(pkctlMs(dataPath, "cli" + std::to_string(i), tree));

    QApplication app(argc, argv);
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    pk::initfiletypes("", "", "");
    pk::konfig().indexausnetzwerkladen = false;
    pk::TIndexWindows windows(dataPath + "/", "");
    std::vector<double> gui, walks, gaps;
    RGuiRun slowest;
    bool allOk = true;
    for (int i = 0; i < rounds; ++i) {
        const RGuiRun run = guiBuild(windows, dialogs, tree, QStringLiteral("gui%1").arg(i));
        gui.push_back(run.ms);
        walks.push_back(run.walkMs);
        gaps.push_back(run.maxGapMs);
        if (run.maxGapMs >= slowest.maxGapMs)
            slowest = run;
        allOk = allOk && run.ok;
        dialogs.shown.clear();
    }
    const double p = median(pkctl);
    const double g = median(gui);
    std::printf("tree %s\n", tree.c_str());
    std::printf("pkctl index create: median %.0f ms\n", p);
    std::printf("windows (walk + build): median %.0f ms (%.2fx)%s\n", g, p > 0 ? g / p : 0.0,
                allOk ? "" : "  SOME BUILDS FAILED");
    std::printf("  of which the folder walk: median %.0f ms\n", median(walks));
    std::printf(
        "longest event-loop pause during a build: %.1f ms, ending %.0f ms into its round "
        "(walk done at %.0f ms, round %.0f ms)\n",
        slowest.maxGapMs, slowest.maxGapAtMs, slowest.walkMs, slowest.ms);
    fs::remove_all(work);
    return allOk ? 0 : 1;
}
