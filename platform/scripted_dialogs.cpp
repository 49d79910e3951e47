/*
 * Stands in for the user in tests. Each present override takes the front of its own queue or falls
 * back to a fixed default. All of them except the folder chooser record the request first, so
 * tests can check what was asked.
 */
#include "platform/scripted_dialogs.h"

namespace pk {

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
        out.push_back(s.text);
    return out;
}

DialogButton ScriptedDialogs::present(const MessageRequest& request) {
    // Recorded before answering, so shown also lists messages answered from the queue. A queued
    // answer is returned even when it is not among the request's buttons.
    shown.push_back({request.kind, request.text, request.buttons});
    if (!answers.empty()) {
        DialogButton answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return request.buttons.empty() ? DialogButton::Ok : request.buttons.front();
}

// A queued nullopt answers as a cancel, the same as an empty queue.
std::optional<std::string> ScriptedDialogs::presentInput(const InputRequest& request) {
    queries.push_back(request);
    if (inputs.empty())
        return std::nullopt;
    auto answer = inputs.front();
    inputs.pop_front();
    return answer;
}

std::string ScriptedDialogs::presentFolder(std::string_view, std::string_view) {
    if (folders.empty())
        return {};
    std::string answer = folders.front();
    folders.pop_front();
    return answer;
}

std::string ScriptedDialogs::presentFile(const FileRequest& request) {
    fileRequests.push_back(request);
    if (files.empty())
        return {};
    std::string answer = files.front();
    files.pop_front();
    return answer;
}

}  // namespace pk
