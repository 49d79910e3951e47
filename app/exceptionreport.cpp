/*
 * Handles exceptions that reach the event loop and tracks whether the application window is
 * minimised. AppException traces the message and asks the user. On yes, it builds a report from
 * the message, the trace dump and the windows that the WindowInspector lists, and passes the
 * report to the MailSender. The window state is a process-wide atomic: the minimise and restore
 * handlers write it, and applicationWindowState reads it.
 */
#include "app/exceptionreport.h"

#include "app/startup_messages.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/textrules.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Stored as an int in an atomic so that it can be read without a lock. It starts as Normal.
std::atomic<int> gWindowState{static_cast<int>(AppWindowState::Normal)};

std::string controlPart(const RWindowInfo& w) {
    // A window without a focused control adds nothing. Otherwise the control's name and its class
    // in brackets follow the window name.
    if (w.controlName.empty() && w.controlClass.empty())
        return {};
    return std::string(msg::kReportActiveControl) + w.controlName + " [" + w.controlClass + "]";
}

}  // namespace

std::string exceptionQuestion(std::string_view message) {
    std::string br(kMsgBreak);
    return std::string(msg::kProblemOccurred) + br + std::string(message) + br + br + br +
           std::string(msg::kSendProblem);
}

std::string exceptionReport(std::string_view message, std::string_view traceDump,
                            const std::optional<RWindowInfo>& active,
                            const std::vector<RWindowInfo>& visible) {
    std::string br(kMsgBreak);
    // Blank lines separate the message, the trace dump and the active window. Each visible window
    // then gets a line of its own.
    std::string report = std::string(msg::kReportException) + std::string(message) + br + br +
                         std::string(traceDump) + br + br;
    report += std::string(msg::kReportActiveForm) +
              (active ? active->name + controlPart(*active) : std::string());
    report += br + br;
    for (const auto& w : visible)
        report += w.name + controlPart(w) + br;
    return report + br;
}

AppWindowState applicationWindowState() {
    return static_cast<AppWindowState>(gWindowState.load());
}

TApplicationEventHandler::TApplicationEventHandler(WindowInspector& windows, MailSender send)
    : windows_(windows), send_(std::move(send)) {}

void TApplicationEventHandler::AppException(std::string_view message) noexcept {
    // Each step has its own try, so a failing trace still lets the user be asked. Nothing escapes
    // this noexcept function, since an escaping exception would call std::terminate.
    try {
        trace(std::string(msg::kAppExceptionTrace) + std::string(message));
    } catch (...) {
    }
    try {
        if (dialogs().confirmYesNo(exceptionQuestion(message)))
            reportTo(message);
    } catch (...) {
    }
}

void TApplicationEventHandler::reportTo(std::string_view message) {
    std::string report =
        exceptionReport(message, traceDump(), windows_.activeWindow(), windows_.visibleWindows());
    try {
        send_(msg::kExceptionSubject, report);
    } catch (...) {
    }
}

void TApplicationEventHandler::Applicationonminimize() {
    gWindowState = static_cast<int>(AppWindowState::Minimised);
}

void TApplicationEventHandler::Applicationonrestore() {
    gWindowState = static_cast<int>(AppWindowState::Normal);
}

TApplicationEventHandler::MailSender desktopFeedbackSender() {
    // The settings and facts are read each time the sender runs, not when it is created.
    return [](std::string_view subject, std::string_view report) {
        sendFeedbackMail(
            subject, report, currentFeedbackFacts(), konfig().SUPPORTMAIL,
            [](const std::string& url, std::string& error) { return openWithDesktop(url, error); });
    };
}

}  // namespace pk
