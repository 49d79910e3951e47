/*
 * Turns SIGTERM and SIGINT into an ordinary Qt event. The handler writes a byte into a
 * process-wide non-blocking pipe, a socket notifier on the pipe's read end calls drain in the
 * event loop, and drain empties the pipe, records the request and ends the event loops. The pipe
 * is created only while gPipe[0] is still negative, so every instance shares it. The destructor
 * puts both signals back to their default action.
 */
#include "app/ui/signal_bridge.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>

namespace pk {

namespace {

int gPipe[2] = {-1, -1};

void onSignal(int) {
    // The interrupted code may read errno right after the signal, and write can change it, so it
    // is saved and put back.
    int saved = errno;
    char byte = 1;
    // The pipe is non-blocking, so when it is full the write fails at once instead of hanging
    // inside the handler; a full pipe already has a byte waiting.
    [[maybe_unused]] ssize_t n = write(gPipe[1], &byte, 1);
    errno = saved;
}

bool installHandler(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal start again instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    return sigaction(signalNumber, &action, nullptr) == 0;
}

void restoreDefault(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace

SignalBridge::SignalBridge(QObject* parent) : QObject(parent) {
    // If the pipe or either handler cannot be set up, the constructor returns before notifier_ is
    // made, so installed() reports false.
    if (gPipe[0] < 0 && pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (!installHandler(SIGTERM) || !installHandler(SIGINT))
        return;
    notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SignalBridge::drain);
}

SignalBridge::~SignalBridge() {
    restoreDefault(SIGTERM);
    restoreDefault(SIGINT);
}

void SignalBridge::drain() {
    char buf[64];
    // Reads until the non-blocking pipe is empty (read then returns -1), so several signals end in
    // one request.
    while (read(gPipe[0], buf, sizeof buf) > 0) {
    }
    requested_ = true;
    // Ends the nested loops of modal dialogs too, and keeps new ones from waiting.
    QCoreApplication::exit(0);
}

}  // namespace pk
