#pragma once
// The scanner window ("Lese Verzeichnisse"): draws the Tsubdirectory logic (folder, status,
// activity sign, log) and forwards its button and close box, which cancel the walk. During a
// walk the logic lives on the worker, as with the progress window.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <atomic>

#include "indexing/subdirectory_unit.h"
#include "indexing/ui/latest_view.h"
#include "indexing/ui/worker_requests.h"

namespace pk {

class TSubdirectoryQt : public QWidget, private TSubdirectoryHost {
    Q_OBJECT
  public:
    explicit TSubdirectoryQt(QWidget* owner = nullptr);

    Tsubdirectory& logic() { return logic_; }
    TWorkerRequests& requests() { return requests_; }
    void runEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct RView {
        bool visible = false;
        std::string caption;
        std::string folder;
        std::string status;
        std::string activity;
        std::string button;
        std::vector<std::string> log;
    };

    void processEvents() override;
    void changed() override;
    void takeRequests();
    RView capture() const;
    void deliver();
    void draw(const RView& view);
    void build();

    Tsubdirectory logic_;
    TWorkerRequests requests_;
    std::atomic<int> closeRequests_{0};
    TLatestView<RView> pending_;
    bool taking_ = false;

    QLabel* folder_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* activity_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    QPushButton* button_ = nullptr;
};

}  // namespace pk
