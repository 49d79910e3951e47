#pragma once
// The program's status dialog (TStatusdlg) as the long runs see it: a log above a progress
// bar, and closing it asks the run to cancel. The GUI draws TStatusdlgModel; tests and pkctl
// use it directly.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

// The log is emptied once its text passes this many characters and goes on after this line.
inline constexpr size_t kStatusdlgMaxChars = 100000;
inline constexpr std::string_view kStatusdlgFortsetzung = "Fortsetzung:";

class TStatusdlg {
  public:
    virtual ~TStatusdlg() = default;
    // Empties the log to one empty line, progress 0 of 100, the bar shown or hidden.
    virtual void clear(bool showbar) = 0;
    virtual void addline(std::string_view line) = 0;
    // Shows the bar; a changed maximum puts the position back to 0.
    virtual void setmax(int32_t max) = 0;
    virtual void setposition(int32_t position) = 0;
    virtual void show() = 0;
    // False once the user has closed the dialog: the run cancels.
    virtual bool visible() const = 0;
    // Lets the user interface handle what is pending (a run calls it after each row).
    virtual void processmessages() = 0;
};

// The dialog's state and rules without a window.
class TStatusdlgModel : public TStatusdlg {
  public:
    void clear(bool showbar) override;
    void addline(std::string_view line) override;
    void setmax(int32_t max) override;
    void setposition(int32_t position) override;
    void show() override;
    bool visible() const override { return fvisible; }
    void processmessages() override;
    // The user closes the window.
    void close();

    const std::vector<std::string>& lines() const { return flines; }
    // The log as the window's text: lines joined by CR LF.
    std::string text() const;
    int32_t max() const { return fmax; }
    int32_t position() const { return fposition; }
    bool barvisible() const { return fbarvisible; }

    // Called after every change (the window repaints) and from processmessages().
    std::function<void()> onchange;
    std::function<void()> onprocessmessages;

  private:
    void append(std::string_view line);
    void changed();

    std::vector<std::string> flines;
    size_t fchars = 0;  // UTF-16 length of text()
    int32_t fmax = 100;
    int32_t fposition = 0;
    bool fbarvisible = false;
    bool fvisible = false;
};

}  // namespace pk
