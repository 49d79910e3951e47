// Plattenkiste: single instance, exception report, the windows in their order, the event loop.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/startup_messages.h"
#include "app/ui/language.h"
#include "app/ui/mainform.h"
#include "app/ui/pk_application.h"
#include "app/ui/program_windows.h"
#include "app/ui/signal_bridge.h"
#include "platform/executable.h"
#include "platform/product.h"
#include "platform/singleinstance.h"
#include "platform/ui/display_dialogs.h"
#include "platform/ui/qt_dialogs.h"

namespace {

// A second copy says so and ends at once: as a warning where a display exists, otherwise on
// standard output, waiting for Enter when someone sits at the terminal.
int reportAlreadyRunning(const std::string& name) {
    std::string text = pk::alreadyRunningMessage(name);
    if (pk::displayAvailable()) {
        pk::TDisplayDialogs boxes{std::string(pk::kProductWord)};
        pk::SignalBridge endOnSignal;  // SIGTERM takes the box away like its OK button
        pk::dialogs().warning(text);
    } else {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        std::string line;
        if (isatty(STDIN_FILENO))
            std::getline(std::cin, line);
    }
    return 1;
}

int run(int argc, char** argv) {
    pk::TPkApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(pk::kProductWord.data()));
    QApplication::setQuitOnLastWindowClosed(false);
    pk::QtDialogs dialogs{std::string(pk::kProductWord)};
    pk::ScopedDialogs scope(dialogs);
    pk::SignalBridge endOnSignal;

    pk::TMainform mainform;
    if (!mainform.FormCreate(pk::currentStartupInput(argc, argv)))
        return 1;
    pk::applyLanguageOverride(mainform.startup().state().dataPath);
    pk::TProgramWindows windows;
    mainform.attachWindows(&windows);
    QObject::connect(&mainform, &pk::TMainform::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    const int exitCode = endOnSignal.terminationRequested() ? 0 : app.exec();
    // A signal ends the event loops wherever they run; the close sequence follows here.
    if (!mainform.startup().state().closed)
        mainform.close();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    std::string name = pk::executableName();
    pk::SingleInstanceLock lock;
    if (lock.acquire(name) == pk::SingleInstanceLock::Result::AlreadyRunning) {
        return reportAlreadyRunning(name);
    }
    return run(argc, argv);
}
