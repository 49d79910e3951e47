/*
 * Owns the status window, the scanner window, the worker and the logic objects for index creation,
 * and turns the creation dialog's OK into a build. startBuild prepares a run plan on the
 * user-interface thread and calls beforeBuild. It then hands the build to the worker with a second
 * callback, which finishes the run, calls afterBuild and emits buildFinished.
 */
#include "indexing/ui/indexwindows.h"

#include <QWidget>

#include "indexing/ui/index_worker.h"
#include "indexing/ui/indexerstellen_qt.h"
#include "indexing/ui/statusframe_qt.h"
#include "indexing/ui/subdirectory_qt.h"

namespace pk {

TIndexWindows::TIndexWindows(const std::string& dataPath, const std::string& startPath,
                             QWidget* mainWindow)
    : mainWindow_(mainWindow),
      status_(std::make_unique<TStatusframeQt>()),
      scanner_(std::make_unique<TSubdirectoryQt>()),
      worker_(std::make_unique<TIndexWorker>(*status_, *scanner_)),
      verwaltung_(dataPath, startPath),
      erstellung_(std::make_unique<TIndexerstellung>(grid_, status_->logic(), scanner_->logic(),
                                                     verzliste_)),
      logic_(std::make_unique<TIndexerstellen>(verwaltung_, *erstellung_, scanner_->logic(),
                                               verzliste_)),
      creation_(std::make_unique<TIndexerstellenQt>(*logic_, *worker_)) {
    connect(creation_.get(), &TIndexerstellenQt::createRequested, this, &TIndexWindows::startBuild);
    connect(creation_.get(), &TIndexerstellenQt::indexDeleted, this, &TIndexWindows::indexDeleted);
    connect(status_.get(), &TStatusframeQt::restoreMainWindowRequested, this, [this] {
        if (mainWindow_) {
            mainWindow_->showNormal();
            mainWindow_->raise();
        }
    });
}

TIndexWindows::~TIndexWindows() {
    // Cancels and waits for the worker before the members go, because its job holds this, logic_
    // and the status logic.
    worker_->cancelAndWait();
}

bool TIndexWindows::busy() const {
    return worker_->busy();
}

void TIndexWindows::openCreation(bool autoverzvorschlagen, const std::string& auswahlindexname) {
    creation_->anzeigen(autoverzvorschlagen, auswahlindexname);
}

void TIndexWindows::startBuild() {
    auto plan = std::make_shared<RIndexRun>();
    // When the logic declines the plan, nothing is built and neither beforeBuild nor afterBuild is
    // called.
    if (!logic_->preparerun(*plan)) {
        return;
    }
    if (beforeBuild) {
        beforeBuild();
    }
    // The plan and the result flag are shared so that both callbacks see the same objects. The
    // flag starts false and turns true only when build returns true.
    auto ok = std::make_shared<bool>(false);
    Tstatusframe& status = status_->logic();
    worker_->run(
        [this, plan, ok, &status] {
            *ok = logic_->build(*plan,
                                [&status](const std::string& text) { status.setaktion(text); });
        },
        [this, plan, ok] {
            logic_->finishrun(*plan, *ok);
            if (afterBuild) {
                afterBuild(plan->name, *ok);
            }
            Q_EMIT buildFinished(QString::fromStdString(plan->name), *ok);
        });
}

}  // namespace pk
