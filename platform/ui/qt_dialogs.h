#pragma once
// The dialogs interface shown with Qt message boxes, input dialogs and the folder picker, on the
// user-interface thread whichever thread asks.
#include <string>

#include "platform/dialogs.h"

namespace pk {

class QtDialogs : public Dialogs {
  public:
    // `defaultCaption`: the title of messages that name none.
    explicit QtDialogs(std::string defaultCaption);

  protected:
    DialogButton present(const MessageRequest& request) override;
    std::optional<std::string> presentInput(const InputRequest& request) override;
    std::string presentFolder(std::string_view title, std::string_view start) override;
    std::string presentFile(const FileRequest& request) override;

  private:
    DialogButton showMessage(const MessageRequest& request);
    std::optional<std::string> showInput(const InputRequest& request);

    std::string defaultCaption_;
};

}  // namespace pk
