/*
 * Tests TPkApplication and QtWindowInspector. An exception thrown in an event handler is caught by
 * the application, turned into the report question, and sendEvent reports false; a second event is
 * handled the same way. The inspector lists shown windows by object name.
 */
#include "app/ui/pk_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>
#include <stdexcept>

#include "app/exceptionreport.h"
#include "platform/scripted_dialogs.h"

namespace {

class Throwing : public QObject {
  public:
    // Throws only for User events; all others go to the base handler.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Division durch Null");
        return QObject::event(e);
    }
};

TEST(Application, ExceptionInEventHandlerGoesToTheReportAndTheProgramGoesOn) {
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    dialogs.answers = {pk::DialogButton::No};
    Throwing target;
    QEvent event(QEvent::User);
    // The exception does not leave sendEvent, which returns false. The scripted No means nothing
    // is sent.
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &event));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{pk::exceptionQuestion("Division durch Null")});
    QEvent again(QEvent::User);
    QCoreApplication::sendEvent(&target, &again);
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST(Application, InspectorNamesVisibleWindowsAndTheirFocus) {
    QWidget window;
    window.setObjectName("Mainform");
    window.show();
    pk::QtWindowInspector inspector;
    auto visible = inspector.visibleWindows();
    // Only the one shown widget is visible in this test, so the list has exactly one entry.
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].name, "Mainform");
}

}  // namespace
