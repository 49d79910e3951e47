/*
 * Keeps the status dialog's log, progress values and visibility in memory and reports each change
 * through onchange. fchars tracks the UTF-16 length of text(), including 2 for each CR LF joint.
 * addline uses it to restart the log once kStatusdlgMaxChars is passed.
 */
#include "platform/statusdlg.h"

#include "platform/textrules.h"

namespace pk {

void TStatusdlgModel::clear(bool showbar) {
    flines.clear();
    fchars = 0;
    // After clear the log holds one empty line, so text() is "" and fchars stays 0.
    append("");
    fmax = 100;
    fposition = 0;
    fbarvisible = showbar;
    changed();
}

// The rule keeps the log bounded on very long runs; the new line follows "Fortsetzung:".
void TStatusdlgModel::addline(std::string_view line) {
    // Tested before appending, so the log may pass the limit by one line and is cut on the next
    // addline.
    if (fchars > kStatusdlgMaxChars) {
        flines.clear();
        fchars = 0;
        append(kStatusdlgFortsetzung);
    }
    append(line);
    changed();
}

void TStatusdlgModel::append(std::string_view line) {
    if (!flines.empty()) {
        // Two for the CR LF that text() puts before every line but the first.
        fchars += 2;
    }
    fchars += utf16Length(line);
    flines.emplace_back(line);
}

void TStatusdlgModel::setmax(int32_t max) {
    // Example: after clear, setmax(100) keeps the position, while setmax(250) resets it to 0.
    if (max != fmax) {
        fposition = 0;
    }
    fmax = max;
    fbarvisible = true;
    changed();
}

void TStatusdlgModel::setposition(int32_t position) {
    fposition = position;
    fbarvisible = true;
    changed();
}

void TStatusdlgModel::show() {
    fvisible = true;
    changed();
}

void TStatusdlgModel::close() {
    fvisible = false;
    changed();
}

void TStatusdlgModel::processmessages() {
    if (onprocessmessages) {
        onprocessmessages();
    }
}

std::string TStatusdlgModel::text() const {
    std::string out;
    for (size_t i = 0; i < flines.size(); ++i) {
        if (i > 0) {
            out += "\r\n";
        }
        out += flines[i];
    }
    return out;
}

void TStatusdlgModel::changed() {
    if (onchange) {
        onchange();
    }
}

}  // namespace pk
