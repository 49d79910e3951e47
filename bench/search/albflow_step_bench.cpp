// Cover browser leafing benchmark: N albums (default 10,000), each one file with a small real
// cover picture in its folder, behind the cover browser offscreen. The Right key is held for S
// steps (default 200); each step is one key tick and one move tick (recycle, five frames with
// their repaints and 1 ms pauses, the new cover from the cache or the placeholder), and between
// steps the event loop runs for the rest of the 100 ms tick, delivering the covers the worker has
// read. Prints the median and the slowest step in wall and CPU time of the user-interface thread,
// and how often the middle tile already showed its cover when a step ended.
//
//   albflow_step_bench [albums=10000] [steps=200]
#include <time.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "indexing/mediaindex_unit.h"
#include "lists/dyngrid_unit.h"
#include "search/ui/albflow.h"
#include "search/ui/flowobj.h"
#include "settings/konfig.h"

namespace {

using Clock = std::chrono::steady_clock;

double threadCpuMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct IdleHost : pk::TAlbumFlowHost {
    bool openAlbum(int32_t, std::function<void()>) override { return false; }
    std::vector<std::string> resultTitles() override { return {}; }
    void playResult(int32_t) override {}
    int32_t faderpos() override { return 0; }
    pk::RFlowPlayer player(int) override { return {"- -", 0}; }
    void remoteButton(int, bool) override {}
    void playButton() override {}
};

// One folder per album with its file and a 64 × 64 cover; the index and the album grid over them.
bool makeAlbums(const std::string& root, int albums, pk::TDbDynGrid& index, pk::TdynGrid& grid) {
    std::filesystem::create_directories(root + "index");
    pk::TDbDynGrid writer("writer");
    if (!pk::createMediaIndexFile(writer, root + "index/albflow.db") ||
        !writer.db_init(root + "index/", {"albflow"}, pk::kMemModeAll))
        return false;
    grid.setcolcount(3);
    grid.setrowcount(albums);
    QImage cover(64, 64, QImage::Format_RGB32);
    for (int i = 0; i < albums; ++i) {
        const std::string folder = root + "a" + std::to_string(i) + "/";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "t.mp3") << "x";
        cover.fill(QColor::fromHsv(i % 360, 200, 200));
        if (!cover.save(QString::fromStdString(folder + "cover.png")))
            return false;
        const std::string name = "Album " + std::to_string(i);
        if (writer.db_addrow({name + " - Titel", folder + "t.mp3", "", "\t"}) < 0)
            return false;
        grid.setcell(0, i, name);
        grid.setcell(1, i, "1");
        grid.setcell(2, i, std::to_string(i));
    }
    writer.db_done();
    return index.db_init(root + "index/", {"albflow"}, pk::kMemModeAll);
}

void report(const char* what, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%-28s median %7.2f ms   slowest %7.2f ms\n", what, values[values.size() / 2],
                values.back());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int albums = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int steps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    int qargc = 1;
    QApplication app(qargc, argv);
    pk::konfig().coveroptdatei.clear();
    const std::string root =
        QDir::tempPath().toStdString() + "/albflow_bench_" + std::to_string(getpid()) + "/";

    const auto made = Clock::now();
    pk::TDbDynGrid index("albflowbench");
    pk::TdynGrid grid("Albenexplorer_ERG");
    if (!makeAlbums(root, albums, index, grid)) {
        std::fprintf(stderr, "could not write the albums under %s\n", root.c_str());
        return 1;
    }
    std::printf("%d albums with their covers written in %.0f ms\n", albums, msSince(made));

    IdleHost host;
    pk::Talbflow flow(grid, index, host);
    flow.showFlow(0, albums - 1);
    for (QTimer* timer : flow.findChildren<QTimer*>())
        timer->stop();
    app.processEvents();
    std::printf("window %dx%d, %d front and %d back tiles\n", flow.width(), flow.height(),
                flow.flow().front().count, flow.flow().back().count);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&flow, &press);
    std::vector<double> wall, cpu, between;
    int withCover = 0;
    for (int s = 0; s < steps; ++s) {
        QElapsedTimer tick;
        tick.start();
        const auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        flow.keytimerTimer();
        flow.movetimerTimer();
        wall.push_back(msSince(start));
        cpu.push_back(threadCpuMs() - cpuStart);
        const double cpuIdle = threadCpuMs();
        QEventLoop rest;  // the rest of the tick: the loop sleeps until an event comes
        QTimer::singleShot(int(std::max<qint64>(0, 100 - tick.elapsed())), &rest,
                           &QEventLoop::quit);
        rest.exec();
        between.push_back(threadCpuMs() - cpuIdle);
        if (pk::TFlowObj* middle = flow.frontTile(flow.flow().middle()))
            withCover += !middle->showsPlaceholder();
    }
    std::printf("%d steps holding Right (each with 5 frames and 5 pauses of 1 ms)\n", steps);
    report("step, wall", wall);
    report("step, CPU", cpu);
    report("covers delivered, CPU", between);
    std::printf("middle tile showed its cover after %d of %d steps\n", withCover, steps);
    const auto cleanup = Clock::now();
    flow.close();
    std::printf("closed in %.0f ms\n", msSince(cleanup));
    index.db_done();
    std::filesystem::remove_all(root);
    return 0;
}
