#pragma once
// What the tag editor's logic asks of its window.
#include <cstdint>
#include <optional>
#include <string>

namespace pk {

class TTageditorView {
  public:
    virtual ~TTageditorView() = default;

    // The state changed: show every value again (fields the user is typing in keep their
    // cursor when their text is the same).
    virtual void refresh() = 0;
    // Shows the status panel with this line and lets the window repaint.
    virtual void showStatus(const std::string& line) = 0;
    virtual void hideStatus() = 0;
    // Shows the window; `wait`: returns only when it is closed.
    virtual void openWindow(bool wait) = 0;
    virtual void closeWindow() = 0;
    // The picture type dialog ("Cover hinzufügen/ändern"); nothing when cancelled.
    virtual std::optional<uint8_t> chooseCoverType(uint8_t preselected) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    // The desktop's file properties for the file; false when the desktop offers none.
    virtual bool showFileProperties(const std::string& fileName) = 0;
};

}  // namespace pk
