/*
 * Tests the feedback mail. feedbackBody writes a placeholder, a divider and the program facts, and
 * appends the report only when it holds more than whitespace. mailtoEscape percent-encodes the
 * characters a mailto link cannot carry, and feedbackMailUrl joins address, subject and body.
 * sendFeedbackMail hands the link to an opener callback and shows the callback's error text when
 * it fails.
 */
#include "app/feedbackmail.h"

#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"

namespace {

pk::RFeedbackFacts facts() {
    // The last two numbers end up as the "_U7_D12" suffix of the user line in the body.
    return {"Linux 6.1.0 [Debian GNU/Linux 12 (bookworm)]", "3.12a 64Bit",
            "ABCDEFGHIJKLMNOPQRSTUVWXY", 7, 12};
}

TEST(FeedbackMail, BodyCarriesTheProgramFacts) {
    const std::string head =
        "<Ihre Nachricht>\r\n\r\n------------------------------------------\r\n"
        "Betriebssystem: Linux 6.1.0 [Debian GNU/Linux 12 (bookworm)]\r\n"
        "Programmversion: Plattenkiste 3.12a 64Bit\r\n"
        "User: ABCDEFGHIJKLMNOPQRSTUVWXY_U7_D12\r\n";
    // A report made only of spaces and line breaks counts as empty, so no Report section is added.
    EXPECT_EQ(pk::feedbackBody(facts(), " \r\n "), head);
    EXPECT_EQ(pk::feedbackBody(facts(), "Exception: x"), head + "\r\nReport:\r\nException: x");
}

TEST(FeedbackMail, EscapesWhatWouldBreakTheLink) {
    // Space, CR, LF, %, &, # and + are encoded, and non-ASCII letters go as their UTF-8 bytes, so
    // ö gives %C3%B6 and ß gives %C3%9F. "=", "<", ">", "/" and "?" stay as they are.
    EXPECT_EQ(pk::mailtoEscape("a b\r\n100%"), "a%20b%0D%0A100%25");
    EXPECT_EQ(pk::mailtoEscape("x&cc=y#z+1"), "x%26cc=y%23z%2B1");
    EXPECT_EQ(pk::mailtoEscape("Größe"), "Gr%C3%B6%C3%9Fe");
    EXPECT_EQ(pk::mailtoEscape("<Ihre/Nachricht?>"), "<Ihre/Nachricht?>");
    EXPECT_EQ(pk::feedbackMailUrl("support@plattenkiste.invalid", "ExceptionReport", "a b"),
              "mailto:support@plattenkiste.invalid?subject=ExceptionReport&body=a%20b");
}

TEST(FeedbackMail, HandsTheLinkOverOrWarns) {
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    std::string opened;
    pk::sendFeedbackMail("Betreff", "", facts(), "s@x.invalid",
                         [&](const std::string& url, std::string&) {
                             opened = url;
                             return true;
                         });
    EXPECT_EQ(opened, pk::feedbackMailUrl("s@x.invalid", "Betreff", pk::feedbackBody(facts(), "")));
    EXPECT_TRUE(dialogs.shown.empty());
    // The failing opener's error text is shown unchanged as the only message. The first,
    // successful call showed nothing.
    pk::sendFeedbackMail("Betreff", "", facts(), "s@x.invalid",
                         [](const std::string&, std::string& error) {
                             error = "xdg-open: No such file or directory";
                             return false;
                         });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"xdg-open: No such file or directory"});
}

TEST(FeedbackMail, OperatingSystemNamesTheKernel) {
    // Only the prefix is checked, since the kernel version differs between machines.
    EXPECT_EQ(pk::operatingSystemDescription().rfind("Linux ", 0), 0u);
}

}  // namespace
