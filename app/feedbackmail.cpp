/*
 * Builds the feedback mail as a mailto: URL and opens it. The facts come from uname,
 * /etc/os-release and the process-wide settings. feedbackBody lays them out in CR LF lines and
 * appends the report when it has text. feedbackMailUrl percent-escapes the subject and body, and
 * sendFeedbackMail hands the URL to the given opener and shows any failure as a warning.
 */
#include "app/feedbackmail.h"

#include <sys/utsname.h>

#include <fstream>

#include "app/startup_messages.h"
#include "platform/datetime.h"
#include "platform/dialogs.h"
#include "platform/product.h"
#include "platform/textrules.h"
#include "platform/version.h"
#include "settings/konfig.h"

namespace pk {

namespace {

std::string distributionName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    const std::string key = "PRETTY_NAME=";
    // Takes the first line that starts with PRETTY_NAME=. A missing file or key gives an empty
    // name, which shows as empty brackets.
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0)
            continue;
        std::string value = line.substr(key.size());
        // Only a pair of double quotes around the whole value is removed; single quotes stay.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

// Bytes that end a field ('&', '#'), read as a blank ('+') or are not allowed in a URL.
bool needsEscape(unsigned char c) {
    // Space, control bytes and every byte from 127 up are escaped as well. This covers every byte
    // of a UTF-8 multibyte character.
    return c <= 32 || c >= 127 || c == '%' || c == '&' || c == '#' || c == '+';
}

}  // namespace

std::string operatingSystemDescription() {
    utsname info{};
    if (uname(&info) != 0)
        return "Betriebssystem nicht ermittelbar";
    return std::string(info.sysname) + " " + info.release + " [" + distributionName() + "]";
}

RFeedbackFacts currentFeedbackFacts() {
    const RKonfig& cfg = konfig();
    int64_t today = dayNumber(std::chrono::system_clock::now());
    return {operatingSystemDescription(), programVersion(), cfg.userid, cfg.UCOUNT,
            today - cfg.INSTDATUM};
}

std::string feedbackBody(const RFeedbackFacts& facts, std::string_view report) {
    std::string body = std::string(msg::kMailPlaceholder) + "\r\n\r\n" +
                       std::string(msg::kMailRule) + "\r\n" + std::string(msg::kMailOs) +
                       facts.operatingSystem + "\r\n";
    body += std::string(msg::kMailVersion) + std::string(kProductWord) + " " +
            facts.programVersion + "\r\n";
    // A userid abc with UCOUNT 3 and 10 days gives "abc_U3_D10".
    body += std::string(msg::kMailUser) + facts.userid + "_U" + std::to_string(facts.ucount) +
            "_D" + std::to_string(facts.daysInstalled) + "\r\n";
    // A report of only whitespace is left out, along with its heading.
    if (!trimView(report).empty()) {
        body += "\r\n" + std::string(msg::kMailReport) + "\r\n" + std::string(report);
    }
    return body;
}

std::string mailtoEscape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (needsEscape(c)) {
            out += '%';
            // The high nibble comes first, then the low one, in upper case. A space becomes %20,
            // and é (UTF-8 C3 A9) becomes %C3%A9.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string feedbackMailUrl(std::string_view address, std::string_view subject,
                            std::string_view body) {
    // The address is inserted as given; only the subject and body are escaped.
    return "mailto:" + std::string(address) + "?subject=" + mailtoEscape(subject) +
           "&body=" + mailtoEscape(body);
}

void sendFeedbackMail(std::string_view subject, std::string_view report,
                      const RFeedbackFacts& facts, std::string_view address,
                      const UrlOpener& open) {
    std::string url = feedbackMailUrl(address, subject, feedbackBody(facts, report));
    std::string error;
    if (!open(url, error))
        dialogs().warning(error);
}

}  // namespace pk
