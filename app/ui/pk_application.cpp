/*
 * Reports exceptions that escape event delivery through the event handler instead of letting them
 * end the program, and tells the handler when the main window is minimised or restored. The window
 * inspector describes top-level widgets and their focus widgets by object name and class for that
 * report. The handler is made in the constructor with the inspector, and the application filters
 * events from then until its destructor removes the filter.
 */
#include "app/ui/pk_application.h"

#include <QWidget>
#include <QWindowStateChangeEvent>
#include <exception>

namespace pk {

namespace {

RWindowInfo describe(const QWidget* window, const QWidget* control) {
    // The control name and class stay empty when there is no focus widget.
    RWindowInfo info{window->objectName().toStdString(), {}, {}};
    if (control) {
        info.controlName = control->objectName().toStdString();
        info.controlClass = control->metaObject()->className();
    }
    return info;
}

}  // namespace

std::optional<RWindowInfo> QtWindowInspector::activeWindow() {
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return std::nullopt;
    return describe(active, QApplication::focusWidget());
}

std::vector<RWindowInfo> QtWindowInspector::visibleWindows() {
    std::vector<RWindowInfo> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            out.push_back(describe(w, w->focusWidget()));
    }
    return out;
}

TPkApplication::TPkApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      handler_(std::make_unique<TApplicationEventHandler>(inspector_, desktopFeedbackSender())) {
    installEventFilter(this);
}

TPkApplication::~TPkApplication() {
    removeEventFilter(this);
}

bool TPkApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        handler_->AppException(e.what());
    } catch (...) {
        handler_->AppException("Unbekannte Ausnahme");
    }
    return false;
}

// Minimise and restore of the main window set the application window state.
bool TPkApplication::eventFilter(QObject* watched, QEvent* event) {
    // Only the object named exactly "Mainform" counts; every event is passed on to the base filter
    // afterwards.
    if (event->type() == QEvent::WindowStateChange && watched->objectName() == "Mainform") {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isMinimized()) {
            handler_->Applicationonminimize();
        } else {
            handler_->Applicationonrestore();
        }
    }
    return QApplication::eventFilter(watched, event);
}

}  // namespace pk
