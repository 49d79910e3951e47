#pragma once
// Long work off the user-interface thread: `work` runs on a thread of its own, `done` runs
// afterwards on the thread of `context` (the window), unless the context is gone by then.
#include <QObject>
#include <functional>

namespace pk {

void runInBackground(QObject* context, std::function<void()> work, std::function<void()> done);

}  // namespace pk
