/*
 * Names the buttons in German and picks, from the buttons a message offers, the one that changes
 * nothing or the one that agrees, by walking a fixed preference order.
 */
#include "platform/dialog_buttons.h"

#include <algorithm>
#include <initializer_list>

namespace pk {

namespace {

// The order comes from `preference`, not from `buttons`: with buttons {Ok, No} and No listed
// first, No is returned.
std::optional<DialogButton> firstPresent(const std::vector<DialogButton>& buttons,
                                         std::initializer_list<DialogButton> preference) {
    for (DialogButton wanted : preference) {
        if (std::find(buttons.begin(), buttons.end(), wanted) != buttons.end())
            return wanted;
    }
    return std::nullopt;
}

}  // namespace

std::string_view buttonCaption(DialogButton button) {
    switch (button) {
        case DialogButton::Ok:
            return "OK";
        case DialogButton::Cancel:
            return "Abbrechen";
        case DialogButton::Yes:
            return "Ja";
        case DialogButton::No:
            return "Nein";
        case DialogButton::Abort:
            return "Abbrechen";
        case DialogButton::Retry:
            return "Wiederholen";
        case DialogButton::Ignore:
            return "Ignorieren";
        case DialogButton::All:
            return "Alle";
        case DialogButton::NoToAll:
            return "Nein für alle";
        case DialogButton::YesToAll:
            return "Ja für alle";
    }
    return "?";
}

DialogButton safeButton(const std::vector<DialogButton>& buttons) {
    using B = DialogButton;
    auto found = firstPresent(buttons, {B::No, B::Cancel, B::Abort, B::NoToAll, B::Ignore, B::Ok});
    if (found)
        return *found;
    // Example: {Yes, Retry} holds no listed choice, so Retry, the last, is returned; an empty list
    // gives Ok.
    return buttons.empty() ? B::Ok : buttons.back();
}

DialogButton affirmativeButton(const std::vector<DialogButton>& buttons) {
    using B = DialogButton;
    auto found = firstPresent(buttons, {B::Yes, B::Ok, B::YesToAll, B::All, B::Retry});
    // With {Cancel, Abort} no affirmative button is present, so the safe choice, Cancel, is
    // returned.
    return found ? *found : safeButton(buttons);
}

}  // namespace pk
