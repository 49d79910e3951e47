#pragma once
// The bus window of the interface: messages 1026 and 1027 go to TPK_WMSAPI, its text is the
// trace window's caption. The host registers it under wmsapi::kClassName and serves it.
#include "platform/winmsg/winmsg_server.h"
#include "remote/wmsapi_unit.h"

namespace pk {

class TWmsApiWindow : public winmsg::WindowHandler {
  public:
    explicit TWmsApiWindow(TPK_WMSAPI& api) : api_(api) {}

    int64_t onSend(uint32_t msg, int64_t wparam, int64_t lparam) override;
    void onPost(uint32_t msg, int64_t wparam, int64_t lparam) override;
    std::string windowText() override;
    // Showing the window shows the trace; hiding or minimising closes it.
    bool onShowState(winmsg::ShowState state) override;

  private:
    TPK_WMSAPI& api_;
};

}  // namespace pk
