/*
 * Tests the error-report path. exceptionQuestion builds the yes/no text, and exceptionReport
 * assembles message, trace and window list. TApplicationEventHandler ties them together: on
 * AppException it asks through the dialog layer and only on Yes hands subject and report to the
 * sender callback it was built with. It also tracks the program-wide window state on minimise and
 * restore.
 */
#include "app/exceptionreport.h"

#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"

namespace {

// Stands in for the real window inspector and returns whatever active and visible windows a test
// sets.
struct FakeWindows : pk::WindowInspector {
    std::optional<pk::RWindowInfo> active;
    std::vector<pk::RWindowInfo> visible;
    std::optional<pk::RWindowInfo> activeWindow() override { return active; }
    std::vector<pk::RWindowInfo> visibleWindows() override { return visible; }
};

TEST(ExceptionReport, QuestionText) {
    EXPECT_EQ(pk::exceptionQuestion("Zugriffsverletzung"),
              "Es ist folgendes Problem aufgetreten: \n\rZugriffsverletzung\n\r\n\r\n\r"
              "Wollen Sie das Problem zur allgemeinen Programmverbesserung an die Entwicklung "
              "schicken?");
}

// Layout traced: "Exception: " and the message, a blank line, the trace, a blank line, then
// "Active Form: " with form, " Aktive Control: " control and the class in brackets. One line per
// visible window follows, and a window with no control prints only its name. With no active window
// and no list, only the labels and breaks remain.
TEST(ExceptionReport, ReportNamesTraceAndWindows) {
    pk::RWindowInfo main{"Mainform", "Suchfeld", "QLineEdit"};
    pk::RWindowInfo playlist{"userplayliste", "", ""};
    EXPECT_EQ(pk::exceptionReport("Fehler", "TRACE", main, {main, playlist}),
              "Exception: Fehler\n\r\n\rTRACE\n\r\n\r"
              "Active Form: Mainform Aktive Control: Suchfeld [QLineEdit]\n\r\n\r"
              "Mainform Aktive Control: Suchfeld [QLineEdit]\n\r"
              "userplayliste\n\r\n\r");
    EXPECT_EQ(pk::exceptionReport("F", "", std::nullopt, {}),
              "Exception: F\n\r\n\r\n\r\n\rActive Form: \n\r\n\r\n\r");
}

// Each AppException shows one question, so index 1 of the shown dialogs is the question for
// "Zwei". With No the sender is not called, with Yes it is called once with subject
// "ExceptionReport".
TEST(ExceptionReport, AppExceptionAsksAndSendsOnlyOnYes) {
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    FakeWindows windows;
    windows.active = pk::RWindowInfo{"Mainform", "", ""};
    std::vector<std::pair<std::string, std::string>> sent;
    pk::TApplicationEventHandler handler(
        windows, [&](std::string_view s, std::string_view r) { sent.emplace_back(s, r); });
    dialogs.answers = {pk::DialogButton::No};
    handler.AppException("Eins");
    EXPECT_TRUE(sent.empty());
    dialogs.answers = {pk::DialogButton::Yes};
    handler.AppException("Zwei");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "ExceptionReport");
    // Without a running trace the dump says so.
    EXPECT_EQ(sent[0].second, pk::exceptionReport("Zwei", "debugdump fehler: debug nicht aktiv!",
                                                  windows.active, {}));
    EXPECT_EQ(dialogs.texts()[1], pk::exceptionQuestion("Zwei"));
    EXPECT_EQ(dialogs.shown[1].kind, pk::MessageKind::Confirmation);
}

// The sender throws on every call. The handler keeps the exception inside, the second report still
// reaches the sender, and only the two questions are shown, with no message about the failed send.
TEST(ExceptionReport, FailingSenderDoesNotEscape) {
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    FakeWindows windows;
    std::vector<std::string> tried;
    pk::TApplicationEventHandler handler(windows, [&](std::string_view, std::string_view report) {
        tried.emplace_back(report);
        throw std::runtime_error("kein Mailprogramm");
    });
    dialogs.answers = {pk::DialogButton::Yes, pk::DialogButton::Yes};
    EXPECT_NO_THROW(handler.AppException("Drei"));
    EXPECT_NO_THROW(handler.AppException("Vier"));  // the failure does not stop later reports
    ASSERT_EQ(tried.size(), 2u);
    EXPECT_EQ(tried[0].rfind("Exception: Drei\n\r", 0), 0u);
    EXPECT_EQ(tried[1].rfind("Exception: Vier\n\r", 0), 0u);
    EXPECT_EQ(dialogs.texts().size(), 2u);  // no further message about the failed send
}

// The state is read through a free function without the handler. It starts as Normal, and the two
// handler callbacks switch it back and forth.
TEST(ExceptionReport, WindowStateFollowsMinimiseAndRestore) {
    FakeWindows windows;
    pk::TApplicationEventHandler handler(windows, {});
    EXPECT_EQ(pk::applicationWindowState(), pk::AppWindowState::Normal);
    handler.Applicationonminimize();
    EXPECT_EQ(pk::applicationWindowState(), pk::AppWindowState::Minimised);
    handler.Applicationonrestore();
    EXPECT_EQ(pk::applicationWindowState(), pk::AppWindowState::Normal);
}

}  // namespace
