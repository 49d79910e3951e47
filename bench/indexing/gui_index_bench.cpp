// Building an index through the index windows against `pkctl index create` on the same tree:
// the time from "Verzeichnis(e) hinzufügen" until the build has finished (folder walk and
// build, both on the windows' worker), the pkctl run, and the longest time the event loop went
// without a turn meanwhile (the windows must keep repainting).
//
//   gui_index_bench TREE [rounds=3]      (make the tree with make_bench_tree.sh)
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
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

QAccessibleInterface* findNamed(QAccessibleInterface* node, QAccessible::Role role,
                                const QString& name) {
    if (!node)
        return nullptr;
    if (node->role() == role && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = findNamed(node->child(i), role, name))
            return found;
    }
    return nullptr;
}

void press(QWidget* window, QAccessible::Role role, const QString& name) {
    QAccessibleInterface* node =
        findNamed(QAccessible::queryAccessibleInterface(window), role, name);
    if (node && node->actionInterface())
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Answers the file-type question with "all media files" as a user would.
void answerFileTypes() {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("indexerstellenverzscaneinst"))
            return;
        poll->stop();
        poll->deleteLater();
        press(modal, QAccessible::RadioButton,
              QStringLiteral("alle Mediendateien (Audio und Video) in allen Formaten"));
        press(modal, QAccessible::Button, QStringLiteral("OK"));
    });
    poll->start(5);
}

struct RGuiRun {
    double ms = 0;
    double maxGapMs = 0;
    bool ok = false;
};

RGuiRun guiBuild(pk::TIndexWindows& windows, pk::ScriptedDialogs& dialogs, const std::string& tree,
                 const QString& name) {
    RGuiRun run;
    windows.openCreation(false, std::string(pk::kKeinIndex));
    QWidget* dialog = &windows.creationWindow();
    dialog->findChild<QComboBox*>(QStringLiteral("indexname"))->lineEdit()->setText(name);
    dialogs.folders.push_back(tree);
    auto lastTurn = Clock::now();
    QTimer turns;
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        run.maxGapMs = std::max(run.maxGapMs, msSince(lastTurn));
        lastTurn = Clock::now();
    });
    int finished = 0;
    bool built = false;
    const auto connection =
        QObject::connect(&windows, &pk::TIndexWindows::buildFinished, [&](const QString&, bool ok) {
            ++finished;
            built = ok;
        });
    const auto start = Clock::now();
    turns.start();
    answerFileTypes();
    press(dialog, QAccessible::Button, QStringLiteral("Verzeichnis(e) hinzufügen"));
    while (windows.busy() || msSince(start) < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    press(dialog, QAccessible::Button, QStringLiteral("Index Erstellen / Aktualisieren"));
    while (finished == 0 && msSince(start) < 1800000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
    std::vector<double> gui, gaps;
    bool allOk = true;
    for (int i = 0; i < rounds; ++i) {
        const RGuiRun run = guiBuild(windows, dialogs, tree, QStringLiteral("gui%1").arg(i));
        gui.push_back(run.ms);
        gaps.push_back(run.maxGapMs);
        allOk = allOk && run.ok;
        dialogs.shown.clear();
    }
    const double p = median(pkctl);
    const double g = median(gui);
    std::printf("tree %s\n", tree.c_str());
    std::printf("pkctl index create: median %.0f ms\n", p);
    std::printf("windows (walk + build): median %.0f ms (%.2fx)%s\n", g, p > 0 ? g / p : 0.0,
                allOk ? "" : "  SOME BUILDS FAILED");
    std::printf("longest event-loop pause during a build: %.1f ms (slowest round)\n",
                *std::max_element(gaps.begin(), gaps.end()));
    fs::remove_all(work);
    return allOk ? 0 : 1;
}
