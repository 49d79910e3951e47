/*
 * Runs work on a fresh QThread in one of two ways. runInBackground returns at once and later
 * queues `done` to the context object. runAndWait spins a local event loop until the thread
 * finishes. The first frees its thread through deleteLater; the second owns the thread in a
 * unique_ptr and waits on it before returning.
 */
#include "platform/ui/background_task.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <memory>

namespace pk {

namespace {

constexpr int kPollMs = 20;

}  // namespace

void runInBackground(QObject* context, std::function<void()> work, std::function<void()> done) {
    QThread* thread = QThread::create(std::move(work));
    // Bound to `context`, so Qt drops the call if `context` is destroyed before the thread ends.
    QObject::connect(thread, &QThread::finished, context, std::move(done), Qt::QueuedConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void runAndWait(const std::function<void()>& work, const std::function<void()>& poll) {
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create(work));
    // Queued: an end before exec() still reaches the loop once it runs.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer timer;
    if (poll) {
        QObject::connect(&timer, &QTimer::timeout, &loop, poll);
        timer.start(kPollMs);
    }
    thread->start();
    loop.exec();
    // wait() lets the thread stop fully before the unique_ptr deletes it.
    thread->wait();
}

}  // namespace pk
