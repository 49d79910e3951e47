#pragma once
// The feedback mail: a mailto: link with the program's facts, handed to the desktop's mail
// program. Used by the exception report and the product information window.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pk {

struct RFeedbackFacts {
    std::string operatingSystem;
    std::string programVersion;
    std::string userid;
    int32_t ucount = 0;
    int64_t daysInstalled = 0;  // today's day number minus INSTDATUM
};

// The running system as "Linux <release> [<distribution>]".
std::string operatingSystemDescription();
// Facts from the process-wide settings and the running system.
RFeedbackFacts currentFeedbackFacts();

std::string feedbackBody(const RFeedbackFacts& facts, std::string_view report);
// Percent-escapes what would end or change a mailto: field.
std::string mailtoEscape(std::string_view text);
std::string feedbackMailUrl(std::string_view address, std::string_view subject,
                            std::string_view body);

// Opens a URL; false with the reason in `error`.
using UrlOpener = std::function<bool(const std::string& url, std::string& error)>;

// Builds the mail and opens it; a failure is shown as a warning.
void sendFeedbackMail(std::string_view subject, std::string_view report,
                      const RFeedbackFacts& facts, std::string_view address, const UrlOpener& open);

}  // namespace pk
