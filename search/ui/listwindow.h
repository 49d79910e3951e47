#pragma once
// What the windows over the result list share (export, print, mark import, copy): a window
// with a fixed border, modal over the program and centred over the main window when it opens,
// whose opening runs the checks of the command that opens it; controls named for screen
// readers and tests; and the pulse that lets the interface repaint during long work.
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <string_view>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pk {

class TListWindow : public QDialog {
  public:
    // `owner`: the window it is centred over (none: where the system puts it).
    TListWindow(std::string_view caption, QWidget* owner, Qt::WindowFlags extra = {});

    // Showing the window first asks `opening`; a refusal keeps it closed.
    void setVisible(bool visible) override;

  protected:
    // The checks of the command that opens the window; false: it stays closed.
    virtual bool opening() { return true; }

  private:
    void centreOverOwner();

    QPointer<QWidget> owner_;
};

// Lets the interface repaint and answer during long work on its thread: the first call and
// then at most every few hundredths of a second handle what is pending. Without user input,
// a pulse only repaints (no command can start in the middle of the work).
class TUiPulse {
  public:
    explicit TUiPulse(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
        : flags_(flags) {}
    void operator()();

  private:
    QEventLoop::ProcessEventsFlags flags_;
    QElapsedTimer last_;
};

// Controls carrying their caption as accessible name and the component name as object name.
QPushButton* namedButton(QWidget* parent, std::string_view caption, const char* objectName);
QCheckBox* namedCheck(QWidget* parent, std::string_view caption, const char* objectName);
QRadioButton* namedRadio(QWidget* parent, std::string_view caption, const char* objectName);
QGroupBox* namedGroup(QWidget* parent, std::string_view caption, const char* objectName);
// An edit without a caption of its own: `name` is its short German name.
QLineEdit* namedEdit(QWidget* parent, std::string_view name, const char* objectName);

}  // namespace pk
