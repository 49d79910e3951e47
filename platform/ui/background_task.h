#pragma once
// Long work off the user-interface thread.
#include <QObject>
#include <functional>

namespace pk {

// `work` runs on a thread of its own, `done` runs afterwards on the thread of `context` (the
// window), unless the context is gone by then.
void runInBackground(QObject* context, std::function<void()> work, std::function<void()> done);

// `work` runs on a thread of its own and the call returns once it has ended; meanwhile the
// calling thread handles its events (windows repaint, timers fire) and calls `poll` every few
// milliseconds. For logic that waits for its work as a modal dialog waits for the user.
void runAndWait(const std::function<void()>& work, const std::function<void()>& poll = {});

}  // namespace pk
