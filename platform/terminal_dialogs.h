#pragma once
// Dialogs for pkctl: questions are answered by --yes / --no, else asked on the terminal, else
// answered with the choice that changes nothing (No / Cancel). Messages themselves reach
// standard error through the Dialogs base.
#include <iosfwd>
#include <memory>

#include "platform/dialogs.h"

namespace pk {

enum class AnswerPolicy { Ask, Yes, No };

class TerminalDialogs : public Dialogs {
  public:
    // `interactive`: `in` is a terminal a person can answer on; prompts go to `out`.
    TerminalDialogs(AnswerPolicy policy, std::istream& in, std::ostream& out, bool interactive);

  protected:
    DialogButton present(const MessageRequest& request) override;
    std::optional<std::string> presentInput(const InputRequest& request) override;
    std::string presentFolder(std::string_view title, std::string_view start) override;

  private:
    DialogButton ask(const std::vector<DialogButton>& buttons);
    std::optional<std::string> readLine(std::string_view prompt);

    AnswerPolicy policy_;
    std::istream& in_;
    std::ostream& out_;
    bool interactive_;
};

// Over standard input and standard error; interactive when both are terminals.
std::unique_ptr<TerminalDialogs> makeTerminalDialogs(AnswerPolicy policy);

}  // namespace pk
