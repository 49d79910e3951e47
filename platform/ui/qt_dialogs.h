#pragma once
// The dialogs interface shown with Qt message boxes, input dialogs and the folder picker.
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

  private:
    std::string defaultCaption_;
};

}  // namespace pk
