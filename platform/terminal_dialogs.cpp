/*
 * Answers Dialogs requests on a terminal for pkctl. present picks a button by the answer policy
 * and asks on the input stream only under Ask in an interactive session. Input and folder queries
 * read a line the same way or give up when not interactive. readLine writes and flushes the prompt
 * and reports end of input as no answer, which ends any retrying.
 */
#include "platform/terminal_dialogs.h"

#include <unistd.h>

#include <iostream>
#include <string>

#include "platform/dialog_buttons.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// After three unmatched lines, ask stops and takes the safe button.
constexpr int kMaxAttempts = 3;

// Accepts the button's number, its caption, or j/y for Ja and n for Nein.
std::optional<DialogButton> matchAnswer(std::string_view answer,
                                        const std::vector<DialogButton>& buttons) {
    // Answers are trimmed and upper-cased before comparing. With buttons Yes, No: "2" or "n"
    // chooses No, and " j " becomes "J" and chooses Yes.
    std::string text = upperSystem(trim(answer));
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (text == std::to_string(i + 1) || text == upperSystem(buttonCaption(buttons[i]))) {
            return buttons[i];
        }
        if ((text == "J" || text == "Y") && buttons[i] == DialogButton::Yes)
            return buttons[i];
        if (text == "N" && buttons[i] == DialogButton::No)
            return buttons[i];
    }
    return std::nullopt;
}

std::string choiceList(const std::vector<DialogButton>& buttons) {
    std::string list;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i > 0)
            list += ", ";
        list += std::to_string(i + 1) + "=" + std::string(buttonCaption(buttons[i]));
    }
    return list;
}

}  // namespace

TerminalDialogs::TerminalDialogs(AnswerPolicy policy, std::istream& in, std::ostream& out,
                                 bool interactive)
    : policy_(policy), in_(in), out_(out), interactive_(interactive) {}

DialogButton TerminalDialogs::present(const MessageRequest& request) {
    const auto& buttons = request.buttons;
    // With one button or none there is nothing to choose, so no policy changes the answer.
    if (buttons.size() <= 1)
        return buttons.empty() ? DialogButton::Ok : buttons.front();
    if (policy_ == AnswerPolicy::Yes)
        return affirmativeButton(buttons);
    // An Ask policy without a terminal falls back like No, so a script never blocks on a prompt.
    if (policy_ == AnswerPolicy::No || !interactive_)
        return safeButton(buttons);
    return ask(buttons);
}

DialogButton TerminalDialogs::ask(const std::vector<DialogButton>& buttons) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        auto line = readLine("Antwort (" + choiceList(buttons) + "): ");
        if (!line)
            break;
        if (auto chosen = matchAnswer(*line, buttons))
            return *chosen;
    }
    return safeButton(buttons);
}

std::optional<std::string> TerminalDialogs::presentInput(const InputRequest& request) {
    if (!interactive_)
        return std::nullopt;
    std::string prompt = request.caption.empty() ? "" : request.caption + ": ";
    prompt += request.prompt;
    if (!request.initial.empty())
        prompt += " [" + request.initial + "]";
    auto line = readLine(prompt + " ");
    // An empty line accepts the bracketed initial value; end of input returns nullopt, which
    // callers read as cancel.
    if (line && line->empty())
        return request.initial;
    return line;
}

std::string TerminalDialogs::presentFolder(std::string_view title, std::string_view start) {
    if (!interactive_)
        return {};
    auto line = readLine(std::string(title) + " [" + std::string(start) + "]: ");
    if (!line)
        return {};
    std::string folder = trim(*line);
    // Unlike presentInput, the line is trimmed, so blanks alone also choose start.
    return folder.empty() ? std::string(start) : folder;
}

std::optional<std::string> TerminalDialogs::readLine(std::string_view prompt) {
    out_ << prompt << std::flush;
    std::string line;
    if (!std::getline(in_, line))
        return std::nullopt;
    return line;
}

std::unique_ptr<TerminalDialogs> makeTerminalDialogs(AnswerPolicy policy) {
    // Piped input or redirected standard error makes the session non-interactive, so questions
    // fall to the safe button.
    bool interactive = isatty(STDIN_FILENO) && isatty(STDERR_FILENO);
    return std::make_unique<TerminalDialogs>(policy, std::cin, std::cerr, interactive);
}

}  // namespace pk
