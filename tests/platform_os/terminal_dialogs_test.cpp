/*
 * Tests the terminal dialogs. A fixed answer policy picks a button without reading or printing
 * anything. Without an interactive terminal, the safe choice is taken. Otherwise the user types a
 * number or a word. Terminal bundles the typed input, the captured output and the dialogs, and
 * dialogs is declared last so in and out exist when it is built from them.
 */
#include "platform/terminal_dialogs.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/dialog_buttons.h"

namespace {

using B = pk::DialogButton;

struct Terminal {
    std::istringstream in;
    std::ostringstream out;
    pk::TerminalDialogs dialogs;
    Terminal(pk::AnswerPolicy policy, std::string typed, bool interactive)
        : in(std::move(typed)), dialogs(policy, in, out, interactive) {}
    B ask(std::vector<B> buttons) {
        return dialogs.message({pk::MessageKind::Confirmation, "Frage?", std::move(buttons), {}});
    }
};

// Yes picks the affirmative button and No the negative one: Abort beside Ok, No beside Cancel. Ask
// with a single button returns that button without asking.
TEST(TerminalDialogs, PolicyAnswersWithoutReading) {
    struct Case {
        pk::AnswerPolicy policy;
        std::vector<B> buttons;
        B expected;
    } cases[] = {
        {pk::AnswerPolicy::Yes, {B::Yes, B::No}, B::Yes},
        {pk::AnswerPolicy::Yes, {B::Ok, B::Abort}, B::Ok},
        {pk::AnswerPolicy::No, {B::Yes, B::No}, B::No},
        {pk::AnswerPolicy::No, {B::Ok, B::Abort}, B::Abort},
        {pk::AnswerPolicy::No, {B::Yes, B::No, B::Cancel}, B::No},
        {pk::AnswerPolicy::Ask, {B::Ok}, B::Ok},
    };
    for (const auto& c : cases) {
        Terminal t(c.policy, "1\n", true);
        EXPECT_EQ(t.ask(c.buttons), c.expected);
        // Nothing was printed, so no prompt was shown.
        EXPECT_EQ(t.out.str(), "");
    }
}

TEST(TerminalDialogs, WithoutTerminalTheSafeChoiceIsTaken) {
    Terminal t(pk::AnswerPolicy::Ask, "j\n", false);
    // The typed "j" is never read.
    EXPECT_EQ(t.ask({B::Yes, B::No}), B::No);
    EXPECT_EQ(t.ask({B::Ok, B::Cancel}), B::Cancel);
    EXPECT_EQ(t.dialogs.input({"Titel", "Name:", "x"}), std::nullopt);
    EXPECT_EQ(t.dialogs.chooseFolder("Bitte Verzeichnis wählen", "/"), "");
}

TEST(TerminalDialogs, AsksOnTheTerminal) {
    struct Case {
        std::string typed;
        B expected;
    } cases[] = {{"j\n", B::Yes},       {"Ja\n", B::Yes},       {"2\n", B::No},
                 {"nein\n", B::No},     {"x\n\nJ\n", B::Yes},   {"", B::No},
                 {"x\ny\nz\n", B::Yes}, {"a\nb\nc\nj\n", B::No}};
    for (const auto& c : cases) {
        Terminal t(pk::AnswerPolicy::Ask, c.typed, true);
        EXPECT_EQ(t.ask({B::Yes, B::No}), c.expected) << c.typed;
        EXPECT_NE(t.out.str().find("1=Ja, 2=Nein"), std::string::npos);
    }
}

TEST(TerminalDialogs, InputAndFolderOnTheTerminal) {
    // The No policy does not apply to input or folder choice, which still read the terminal.
    Terminal t(pk::AnswerPolicy::No, "neuer Name\n\n/tmp/musik\n", true);
    EXPECT_EQ(t.dialogs.input({"Index", "Name:", "alt"}), "neuer Name");
    // An empty line keeps the default "alt".
    EXPECT_EQ(t.dialogs.input({"Index", "Name:", "alt"}), "alt");
    EXPECT_EQ(t.dialogs.chooseFolder("Bitte Verzeichnis wählen", "/"), "/tmp/musik");
    EXPECT_EQ(t.dialogs.input({"Index", "Name:", "alt"}), std::nullopt);  // end of input
}

TEST(DialogButtons, CaptionsAndChoices) {
    EXPECT_EQ(pk::buttonCaption(B::Yes), "Ja");
    EXPECT_EQ(pk::buttonCaption(B::Cancel), "Abbrechen");
    // Ignore is preferred over Retry, a single button is its own choice, and Retry counts as the
    // affirmative of Abort/Retry/Ignore.
    EXPECT_EQ(pk::safeButton({B::Retry, B::Ignore}), B::Ignore);
    EXPECT_EQ(pk::safeButton({B::Retry}), B::Retry);
    EXPECT_EQ(pk::affirmativeButton({B::Abort, B::Retry, B::Ignore}), B::Retry);
}

}  // namespace
