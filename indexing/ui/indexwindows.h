#pragma once
// The index creation windows for the main window: the index dialog, the scanner window and the
// progress window, with the logic they share for the run of the program. The build runs on a
// worker on a table of its own; the main window closes its loaded index first (beforeBuild)
// and reloads its index list afterwards (afterBuild).
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "indexing/indexerstellung_unit.h"
#include "indexing/indexkonfig_unit.h"
#include "indexing/indexverwaltung_unit.h"
#include "indexing/verzliste_unit.h"

class QWidget;

namespace pk {

class TStatusframeQt;
class TSubdirectoryQt;
class TIndexWorker;
class TIndexerstellenQt;

class TIndexWindows : public QObject {
    Q_OBJECT
  public:
    // `dataPath` without trailing separator, `startPath` the program's folder (as for
    // TIndexverwaltung); `mainWindow` is brought to the front when a build ends.
    TIndexWindows(const std::string& dataPath, const std::string& startPath,
                  QWidget* mainWindow = nullptr);
    ~TIndexWindows() override;

    // Shows "Erstellen/Aktualisieren eines Index" (menu: no preset name; from the index
    // management's "update": the selected name with autoverzvorschlagen on).
    void openCreation(bool autoverzvorschlagen = false, const std::string& auswahlindexname = {});

    // Called on the user-interface thread just before the build touches the index files: stop
    // the information thread and close the loaded index.
    std::function<void()> beforeBuild;
    // Called on the user-interface thread after a build that beforeBuild was called for:
    // `ok` true when the index `name` was created or updated (refill the index selector and
    // select it, then load it); false after a cancel or failure (load the index as before).
    std::function<void(const std::string& name, bool ok)> afterBuild;

    // A folder walk or a build is running.
    bool busy() const;

    TIndexerstellenQt& creationWindow() { return *creation_; }
    TStatusframeQt& statusWindow() { return *status_; }
    TSubdirectoryQt& scannerWindow() { return *scanner_; }

  Q_SIGNALS:
    // After every build, with the index name and whether it finished.
    void buildFinished(const QString& name, bool ok);
    // The index dialog's "Löschen" removed an index: refill the index selector (and unload
    // the index when it was the loaded one).
    void indexDeleted(const QString& name);

  private:
    void startBuild();

    QWidget* mainWindow_;
    std::unique_ptr<TStatusframeQt> status_;
    std::unique_ptr<TSubdirectoryQt> scanner_;
    std::unique_ptr<TIndexWorker> worker_;
    TIndexverwaltung verwaltung_;
    TDbDynGrid grid_{"Indexerstellung"};
    TVerzliste verzliste_;
    std::unique_ptr<TIndexerstellung> erstellung_;
    std::unique_ptr<TIndexerstellen> logic_;
    std::unique_ptr<TIndexerstellenQt> creation_;
};

}  // namespace pk
