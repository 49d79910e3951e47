/*
 * Turns a switch text into an argument vector in one pass: step() looks at the character under the
 * cursor and hands backslash runs, quotes, unquoted blanks and other characters to their own
 * handlers. Those handlers add to the current argument, and finishArgument() closes it at each
 * unquoted blank and once more at the end. playerarguments then appends the file as a separate
 * last element, so blanks in a path never split it.
 */
#include "playback/players/player_cmdline.h"

namespace pk {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

class CommandLineSplitter {
  public:
    explicit CommandLineSplitter(std::string_view text) : text_(text) {}

    std::vector<std::string> run() {
        while (i_ < text_.size()) {
            step();
        }
        finishArgument();
        return std::move(args_);
    }

  private:
    // Blanks and tabs inside quoting fall through to the last branch and become part of the
    // argument.
    void step() {
        const char c = text_[i_];
        if (c == '\\') {
            backslashes();
        } else if (c == '"') {
            quote();
        } else if (isBlank(c) && !quoted_) {
            finishArgument();
            ++i_;
        } else {
            append(std::string_view(&c, 1));
            ++i_;
        }
    }
    // The whole backslash run is consumed first, because its meaning depends on whether a quote
    // follows it. For example, three backslashes then a quote give n = 3: one backslash (3 / 2),
    // then a literal quote because 3 is odd. Two backslashes followed by a letter stay as two.
    void backslashes() {
        size_t n = 0;
        while (i_ < text_.size() && text_[i_] == '\\') {
            ++n;
            ++i_;
        }
        const bool beforeQuote = i_ < text_.size() && text_[i_] == '"';
        append(std::string(beforeQuote ? n / 2 : n, '\\'));
        if (beforeQuote && n % 2 == 1) {
            append("\"");
            ++i_;
        }
    }
    // Setting inArgument_ here makes a bare pair of quotes yield an empty argument.
    void quote() {
        inArgument_ = true;
        // Two quotes inside quoting give one literal quote, and quoting stays on.
        if (quoted_ && i_ + 1 < text_.size() && text_[i_ + 1] == '"') {
            current_ += '"';
            i_ += 2;
            return;
        }
        quoted_ = !quoted_;
        ++i_;
    }
    void append(std::string_view part) {
        current_ += part;
        inArgument_ = true;
    }
    // Repeated blanks produce no empty arguments, because inArgument_ is only set once something
    // or a quote was seen.
    void finishArgument() {
        if (inArgument_) {
            args_.push_back(std::move(current_));
        }
        current_.clear();
        inArgument_ = false;
    }

    std::string_view text_;
    size_t i_ = 0;
    bool quoted_ = false;
    bool inArgument_ = false;
    std::string current_;
    std::vector<std::string> args_;
};

}  // namespace

std::vector<std::string> splitcommandline(std::string_view text) {
    return CommandLineSplitter(text).run();
}

std::vector<std::string> playerarguments(std::string_view switches, const std::string& file) {
    std::vector<std::string> args = splitcommandline(switches);
    args.push_back(file);
    return args;
}

}  // namespace pk
