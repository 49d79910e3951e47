#pragma once
// "Verarbeitung": the small always-on-top progress window of a table file conversion (0 to
// 100), installed as the table engine's progress hook while it lives. The engine may call it
// from a worker thread; the window then follows on the user-interface thread.
#include <QProgressBar>
#include <QWidget>
#include <string_view>

#include "_ShareIntern/units/db/dbdyngridimport_unit.h"

namespace pk {

class TDbImportProgressQt : public QWidget, public TDbImportProgress {
    Q_OBJECT
  public:
    explicit TDbImportProgressQt(QWidget* parent = nullptr);
    ~TDbImportProgressQt() override;

    void open(std::string_view caption) override;
    void setPosition(int percent) override;
    void close() override;

  private:
    // Runs `step` on the user-interface thread: at once there (and repaints), queued elsewhere.
    template <typename Step>
    void onUiThread(Step step);

    QProgressBar* ProgressBar1_ = nullptr;
};

}  // namespace pk
