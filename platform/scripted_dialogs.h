#pragma once
// Dialogs for tests: records every message and query, answers from queues.
#include <deque>

#include "platform/dialogs.h"

namespace pk {

class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        MessageKind kind;
        std::string text;
        std::vector<DialogButton> buttons;
    };

    // Answers, consumed in order; when a queue is empty a message gets its first button, an
    // input query is cancelled and the folder and file choosers return empty.
    std::deque<DialogButton> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::string> folders;
    std::deque<std::string> files;

    std::vector<Shown> shown;
    std::vector<InputRequest> queries;
    std::vector<FileRequest> fileRequests;

    // Texts of all messages shown, in order.
    std::vector<std::string> texts() const;

  protected:
    DialogButton present(const MessageRequest& request) override;
    std::optional<std::string> presentInput(const InputRequest& request) override;
    std::string presentFolder(std::string_view title, std::string_view start) override;
    std::string presentFile(const FileRequest& request) override;
};

}  // namespace pk
