#pragma once
// The "API Trace" window: the interface's last messages and results, shown while the trace
// is switched on (from the configuration dialog or by a peer showing the bus window).
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include "remote/wmsapi_unit.h"

namespace pk {

class TApiTraceWindow : public QWidget {
  public:
    explicit TApiTraceWindow(TPK_WMSAPI& api, QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void refresh();

    TPK_WMSAPI& api_;
    QListWidget* MSGListbox_ = nullptr;
};

}  // namespace pk
