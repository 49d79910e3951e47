#pragma once
// The progress window of the index build ("Bitte warten"): it draws the Tstatusframe logic and
// forwards "Pause", "Abbrechen"/"Schließen", "ausblenden" and its close box. During a build
// the logic lives on the worker: it reports through queued calls (the latest state only) and
// takes the clicks as requests at its next poll.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <atomic>

#include "indexing/statusframe_unit.h"
#include "indexing/ui/latest_view.h"
#include "indexing/ui/worker_requests.h"

class QGridLayout;

namespace pk {

class TStatusframeQt : public QWidget, private TStatusframeHost {
    Q_OBJECT
  public:
    explicit TStatusframeQt(QWidget* owner = nullptr);

    Tstatusframe& logic() { return logic_; }
    TWorkerRequests& requests() { return requests_; }
    // After a run, on the user-interface thread: takes left requests and draws the logic.
    void runEnded();

  Q_SIGNALS:
    // The logic asked to bring the program window to the front.
    void restoreMainWindowRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct RView {
        std::string caption;
        bool visible = false;
        RStatusLabels labels;
        int64_t progress = 0;
        int64_t progressmax = 100;
        bool paused = false;
        bool pausevisible = false;
        std::string pausecaption;
        std::string closecaption;
        std::vector<std::string> log;
    };

    void processEvents() override;
    void changed() override;
    void restoreMainWindow() override;
    void takeRequests();
    RView capture() const;
    void deliver();
    void draw(const RView& view);
    void drawLog(const std::vector<std::string>& log);
    void build();
    QLabel* addValue(QGridLayout* grid, int row, int column, const QString& caption,
                     const char* name);

    Tstatusframe logic_;
    TWorkerRequests requests_;
    std::atomic<int> pauseRequests_{0};
    std::atomic<int> closeRequests_{0};
    std::atomic<int> hiddenRequest_{-1};
    TLatestView<RView> pending_;
    QElapsedTimer sinceDraw_;  // of the last state a worker reported
    bool taking_ = false;

    QLabel* total_ = nullptr;
    QLabel* done_ = nullptr;
    QLabel* left_ = nullptr;
    QLabel* action_ = nullptr;
    QLabel* lastfile_ = nullptr;
    QLabel* timeperfile_ = nullptr;
    QLabel* filesperminute_ = nullptr;
    QLabel* remaining_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* close_ = nullptr;
    QCheckBox* hide_ = nullptr;
    size_t shownLines_ = 0;
    std::string shownFirst_;
};

}  // namespace pk
