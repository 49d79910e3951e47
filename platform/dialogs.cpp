/*
 * Puts every message box, input query and chooser behind one abstract class whose public calls
 * forward to protected hooks that each front end overrides. message also writes the request as one
 * line to standard error before presenting it. A process-wide pointer selects the implementation;
 * when none is installed, a built-in fallback answers each message with its first button and
 * returns nothing for input and folder choosers. ScopedDialogs swaps that pointer for a scope and
 * puts the earlier one back, and fileChooserFilter rewrites the "|" filter form for the toolkit's
 * chooser.
 */
#include "platform/dialogs.h"

#include <cstdio>

#include "platform/textrules.h"

namespace pk {

namespace {

class StderrDialogs : public Dialogs {
  protected:
    DialogButton present(const MessageRequest& request) override {
        return request.buttons.empty() ? DialogButton::Ok : request.buttons.front();
    }
    std::optional<std::string> presentInput(const InputRequest&) override { return std::nullopt; }
    std::string presentFolder(std::string_view, std::string_view) override { return {}; }
};

StderrDialogs& fallbackDialogs() {
    static StderrDialogs instance;
    return instance;
}

// Not owned: installDialogs and ScopedDialogs store the caller's object, which must outlive its
// installation.
Dialogs* gCurrent = nullptr;

}  // namespace

std::string_view messageKindName(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return "Warnung";
        case MessageKind::Error:
            return "Fehler";
        case MessageKind::Information:
            return "Information";
        case MessageKind::Confirmation:
            return "Bestätigung";
    }
    return "Meldung";
}

std::string messageLogLine(MessageKind kind, std::string_view text) {
    std::string line(messageKindName(kind));
    line += ": ";
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, kMsgBreak.size(), kMsgBreak) == 0) {
            line += ' ';
            // Jumps past the rest of the break sequence; the loop's ++i steps over its first
            // character.
            i += kMsgBreak.size() - 1;
        } else if (text[i] == '\n' || text[i] == '\r') {
            line += ' ';
        } else {
            line += text[i];
        }
    }
    return line;
}

DialogButton Dialogs::message(const MessageRequest& request) {
    // The line is written whatever the implementation answers, the fallback included.
    std::fprintf(stderr, "%s\n", messageLogLine(request.kind, request.text).c_str());
    return present(request);
}

std::optional<std::string> Dialogs::input(const InputRequest& request) {
    return presentInput(request);
}

std::string Dialogs::chooseFolder(std::string_view title, std::string_view start) {
    return presentFolder(title, start);
}

std::string Dialogs::chooseFile(const FileRequest& request) {
    return presentFile(request);
}

std::string fileChooserFilter(std::string_view filter) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    std::string result;
    // Parts are taken as description/pattern pairs, and an unpaired last part is ignored. Example:
    // "Playliste (*.m3u)|*.m3u|Alle Dateien (*.*)|*.*" gives "Playliste (*.m3u);;Alle Dateien
    // (*)".
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        // `<=` lets the text after the last ';' be read; empty pieces, such as those from ";;",
        // are skipped.
        for (size_t start = 0; start <= parts[i + 1].size();) {
            size_t semi = parts[i + 1].find(';', start);
            if (semi == std::string_view::npos)
                semi = parts[i + 1].size();
            std::string_view pattern = parts[i + 1].substr(start, semi - start);
            if (!pattern.empty()) {
                if (!patterns.empty())
                    patterns += ' ';
                // Programs have no extension here: "*.exe" offers every file, as "*.*" does.
                patterns += pattern == "*.*" || pattern == "*.exe" ? std::string("*")
                                                                   : std::string(pattern);
            }
            start = semi + 1;
        }
        std::string_view description = parts[i];
        const size_t open = description.rfind(" (");
        // A trailing " (...)" is dropped from the description because the patterns are appended
        // again in their rewritten form.
        if (open != std::string_view::npos && description.ends_with(')'))
            description = description.substr(0, open);
        if (!result.empty())
            result += ";;";
        result += std::string(description) + " (" + patterns + ")";
    }
    return result;
}

void Dialogs::warning(std::string_view text) {
    message({MessageKind::Warning, std::string(text), {DialogButton::Ok}, {}});
}

void Dialogs::error(std::string_view text) {
    message({MessageKind::Error, std::string(text), {DialogButton::Ok}, {}});
}

void Dialogs::information(std::string_view text) {
    message({MessageKind::Information, std::string(text), {DialogButton::Ok}, {}});
}

bool Dialogs::confirmYesNo(std::string_view text) {
    return message({MessageKind::Confirmation,
                    std::string(text),
                    {DialogButton::Yes, DialogButton::No},
                    {}}) == DialogButton::Yes;
}

Dialogs& dialogs() {
    return gCurrent ? *gCurrent : fallbackDialogs();
}

void installDialogs(Dialogs* implementation) {
    gCurrent = implementation;
}

ScopedDialogs::ScopedDialogs(Dialogs& implementation) : previous_(gCurrent) {
    gCurrent = &implementation;
}

ScopedDialogs::~ScopedDialogs() {
    // Restores the pointer seen at construction, so nested scopes have to end in reverse order.
    gCurrent = previous_;
}

}  // namespace pk
