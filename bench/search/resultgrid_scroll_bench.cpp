// Result grid view benchmark: a grid of N rows (default 500,000) behind the Qt model and view,
// offscreen. The grid is filled while the model is suspended (as by a search walk on another
// thread); then the first paint after resume, and one frame per Page Down from the top to the
// bottom (key press through the view, then the events it posted, its repaint included). Prints the
// median and the slowest frame in wall and CPU time, and the heap the model and the view add per
// row on top of the grid.
//
//   resultgrid_scroll_bench [rows=500000] [subcolumns=0|1]
#include <malloc.h>
#include <time.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "platform/dialogs.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/resultgrid_view.h"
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

size_t heapBytes() {
    return mallinfo2().uordblks;
}

const char* const kWords[] = {"Liebe", "Nacht", "Sommer", "Road",  "Blue",    "Himmel", "Tanz",
                              "Fire",  "Zeit",  "Heart",  "Dream", "Mädchen", "Rain",   "Über"};

std::string title(int64_t r) {
    const auto h = static_cast<uint64_t>(r) * 2654435761u;
    return std::string("Interpret ") + kWords[h % std::size(kWords)] + " - " +
           kWords[(h >> 8) % std::size(kWords)] + " " + std::to_string(r);
}

// The hits of a search and their information, as the search walk and the thread leave them.
void fill(pk::TResultGrid& result, int32_t rows) {
    std::vector<int64_t> refs;
    std::vector<std::string> names;
    for (int32_t r = 0; r < rows; ++r) {
        refs.push_back(r);
        names.push_back(title(r));
    }
    const std::vector<std::string_view> views(names.begin(), names.end());
    result.addhits(refs, views);
    result.removetrailingempty();
    std::vector<std::string> infos;
    for (int32_t r = 0; r < rows; ++r) {
        infos.push_back(
            "MP3\xC2\xBF"
            "03:" +
            std::to_string(10 + r % 50) + "\xC2\xBF* * * \xC2\xBFRock/Party");
    }
    result.grid().setcells(pk::kRgColInfo, 0,
                           std::vector<std::string_view>(infos.begin(), infos.end()));
}

// Counts the paints of the viewport.
class TPaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

struct RFrames {
    std::vector<double> wall;
    std::vector<double> cpu;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<size_t>(p * double(v.size())))];
}

void report(const char* what, const std::vector<double>& ms) {
    std::printf("  %-5s median %.3f ms, p99 %.3f ms, slowest %.3f ms\n", what, median(ms),
                percentile(ms, 0.99), ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int32_t rows = argc > 1 ? std::atoi(argv[1]) : 500000;
    const bool subcolumns = argc > 2 && std::atoi(argv[2]) != 0;
    int qargc = 1;
    QApplication app(qargc, argv);
    pk::konfig().AlsEigeneSpalte = subcolumns ? 2 : 1;

    pk::TDbDynGrid index("bench");
    pk::TResultGrid result(index);
    size_t mark = heapBytes();
    auto start = Clock::now();
    fill(result, rows);
    std::printf("grid: %d rows filled in %.1f ms, %.1f bytes per row (texts and references)\n",
                result.rowcount(), msSince(start), double(heapBytes() - mark) / rows);

    mark = heapBytes();
    auto model = std::make_unique<pk::TResultGridModel>(result);
    model->applySettings(pk::konfig());
    std::printf("model over the grid: %.3f bytes per row (%.1f KiB in all)\n",
                double(heapBytes() - mark) / rows, double(heapBytes() - mark) / 1024.0);
    mark = heapBytes();
    pk::TResultGridView view(*model);
    view.resize(900, 700);
    view.applyListFont(app.font());
    view.show();
    QApplication::processEvents();
    std::printf("view shown: %.2f bytes per row (%.1f KiB in all; the header's row sections)\n",
                double(heapBytes() - mark) / rows, double(heapBytes() - mark) / 1024.0);

    // The next search: the walk fills the grid with the model suspended.
    model->suspend();
    result.clear();
    fill(result, rows);
    start = Clock::now();
    double cpu = threadCpuMs();
    model->resume();
    view.viewport()->repaint();
    std::printf("resume and first paint: %.2f ms wall, %.2f ms CPU\n", msSince(start),
                threadCpuMs() - cpu);

    TPaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    RFrames frames;
    const int last = model->rowCount() - 1;
    while (view.currentRow() < last) {
        start = Clock::now();
        cpu = threadCpuMs();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&view, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&view, &up);
        QApplication::processEvents();  // the scroll's repaint
        frames.wall.push_back(msSince(start));
        frames.cpu.push_back(threadCpuMs() - cpu);
    }
    std::printf("page down from top to bottom: %zu frames, %d paints (%s)\n", frames.wall.size(),
                counter.paints, subcolumns ? "sub-column mode" : "one information text");
    report("wall", frames.wall);
    report("CPU", frames.cpu);
    return 0;
}
