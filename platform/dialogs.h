#pragma once
// The message boxes and queries of the system, behind one interface: the GUI shows them with Qt,
// pkctl answers them on the terminal, tests script them. Every message shown is also written to
// standard error as one line, so runs from a terminal and logs keep them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

enum class MessageKind { Warning, Error, Information, Confirmation };

enum class DialogButton { Ok, Cancel, Yes, No, Abort, Retry, Ignore, All, NoToAll, YesToAll };

struct MessageRequest {
    MessageKind kind = MessageKind::Warning;
    std::string text;
    std::vector<DialogButton> buttons;
    std::string caption;  // empty: the program's default caption
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string initial;
};

// An open or save file chooser. `filter` in the form "Playliste (*.m3u)|*.m3u|Alle Dateien
// (*.*)|*.*": pairs of description and patterns, separated by "|".
struct FileRequest {
    std::string title;
    std::string filter;
    std::string start;  // a folder, or a file whose folder and name the chooser starts with
    bool save = false;
};

// The filter as the toolkit's file chooser takes it: "Description (patterns)" entries joined by
// ";;", where "*.*" means every file (also those without a dot).
std::string fileChooserFilter(std::string_view filter);

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Shows a message and returns the button chosen (one of request.buttons).
    DialogButton message(const MessageRequest& request);
    // Input query: the entered text, or nothing when cancelled.
    std::optional<std::string> input(const InputRequest& request);
    // Folder picker: the chosen folder, or empty when cancelled.
    std::string chooseFolder(std::string_view title, std::string_view start);
    // File chooser: the chosen file, or empty when cancelled.
    std::string chooseFile(const FileRequest& request);

    void warning(std::string_view text);
    void error(std::string_view text);
    void information(std::string_view text);
    bool confirmYesNo(std::string_view text);

  protected:
    virtual DialogButton present(const MessageRequest& request) = 0;
    virtual std::optional<std::string> presentInput(const InputRequest& request) = 0;
    virtual std::string presentFolder(std::string_view title, std::string_view start) = 0;
    // Without a chooser (pkctl, the fallback) nothing is chosen.
    virtual std::string presentFile(const FileRequest& /*request*/) { return {}; }
};

// The line written to standard error for a message: kind, colon, text with "\n\r" as a blank.
std::string messageLogLine(MessageKind kind, std::string_view text);
std::string_view messageKindName(MessageKind kind);

// The process-wide dialogs. Until one is installed, messages go to standard error only and
// every question is answered with its first button (nothing is entered, no folder chosen).
Dialogs& dialogs();
void installDialogs(Dialogs* implementation);

// Installs an implementation for a scope (tests, pkctl) and restores the previous one.
class ScopedDialogs {
  public:
    explicit ScopedDialogs(Dialogs& implementation);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

  private:
    Dialogs* previous_;
};

}  // namespace pk
