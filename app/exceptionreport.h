#pragma once
// The application event handler: the report for exceptions that reach the event loop, and the
// application window state.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/feedbackmail.h"

namespace pk {

// A window as the report names it, with its focused control when it has one.
struct RWindowInfo {
    std::string name;
    std::string controlName;
    std::string controlClass;
};

// The windows of the application, as the GUI sees them.
class WindowInspector {
  public:
    virtual ~WindowInspector() = default;
    virtual std::optional<RWindowInfo> activeWindow() = 0;
    virtual std::vector<RWindowInfo> visibleWindows() = 0;
};

std::string exceptionQuestion(std::string_view message);
std::string exceptionReport(std::string_view message, std::string_view traceDump,
                            const std::optional<RWindowInfo>& active,
                            const std::vector<RWindowInfo>& visible);

// 1 = normal, 2 = minimised.
enum class AppWindowState { Normal = 1, Minimised = 2 };
AppWindowState applicationWindowState();

class TApplicationEventHandler {
  public:
    // How the report leaves the program: subject and report text.
    using MailSender = std::function<void(std::string_view subject, std::string_view report)>;

    TApplicationEventHandler(WindowInspector& windows, MailSender send);

    // Traces the message, asks whether to send it, and hands the report to the mail.
    // Never throws; the program goes on.
    void AppException(std::string_view message) noexcept;
    void Applicationonminimize();
    void Applicationonrestore();

  private:
    void reportTo(std::string_view message);

    WindowInspector& windows_;
    MailSender send_;
};

// Sends through the desktop with the process-wide settings (support address, user facts).
TApplicationEventHandler::MailSender desktopFeedbackSender();

}  // namespace pk
