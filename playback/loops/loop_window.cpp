/*
 * Drives one player's loop window. It shows the loop points as text with a time beside each, steps
 * them while an arrow is held, and applies or stops the loop in the shared slot. anzeigen binds
 * the window to a player and must come first, because the other actions use the player_ and
 * loopfile_ it sets. Stored loops are kept in the loop file beside the player's current file.
 * Without a file the list is empty and laden, speichern and loeschen do nothing.
 */
#include "playback/loops/loop_window.h"

#include <algorithm>
#include <optional>

#include "media/tag_adapter_unit.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "playback/loops/loop_messages.h"
#include "settings/inifile.h"

namespace pk {

namespace {

// A loop point typed by the user: a decimal number, not negative.
std::optional<uint32_t> looppoint(const std::string& text) {
    const std::optional<int32_t> value = parseInteger(text);
    // Text that parseInteger rejects is refused, and so are negative numbers, so no point above
    // INT32_MAX is ever accepted.
    if (!value || *value < 0) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(*value);
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) {
        out += part;
    }
    return out;
}

bool isstart(TLoopArrow arrow) {
    return arrow == TLoopArrow::startUp || arrow == TLoopArrow::startDown;
}

bool isup(TLoopArrow arrow) {
    return arrow == TLoopArrow::startUp || arrow == TLoopArrow::stopUp;
}

}  // namespace

Tloopmenue::Tloopmenue(TLoopView& view, TLoopStates& states,
                       std::function<std::string(int)> playerfile)
    : view_(view), states_(states), playerfile_(std::move(playerfile)) {}

void Tloopmenue::anzeigen(int player, bool nurwennschonvisible) {
    TLoopSlot* slot = states_.slot(player);
    if (slot == nullptr || (nurwennschonvisible && !view_.isVisible())) {
        return;
    }
    player_ = player;
    // Without a playerfile callback the caption shows kNoTitle and there is no loop file.
    const std::string file = playerfile_ ? playerfile_(player) : std::string();
    view_.setCaption(caption(file));
    // Opening the window on a slot that is not shown active resets it to off with zero points.
    // This includes a slot still waiting for its end point.
    if (!loopshownactive(slot->state())) {
        slot->reset();
    }
    fillfields(*slot);
    loopfile_ = file.empty() ? std::string() : loopfilename(file);
    filllist();
    stoparrow();
    if (!view_.isVisible()) {
        view_.placeBelowMainWindow();
    }
    view_.show();
}

std::string Tloopmenue::caption(const std::string& file) const {
    const std::string title = file.empty() ? std::string(loopmsg::kNoTitle) : extractFileName(file);
    return std::string(loopmsg::kCaption) + " (P" + std::to_string(player_) + ") - " + title;
}

void Tloopmenue::fillfields(TLoopSlot& slot) {
    const RLoopRange range = slot.range();
    settext(TLoopField::start, std::to_string(range.start));
    settext(TLoopField::stop, std::to_string(range.end));
}

void Tloopmenue::filllist() {
    if (loopfile_.empty()) {
        view_.setStoredLoops({}, false);
    } else {
        view_.setStoredLoops(TLoopFile(loopfile_).names(), true);
    }
}

void Tloopmenue::aktivieren() {
    TLoopSlot* slot = states_.slot(player_);
    const std::optional<uint32_t> start = looppoint(view_.startText());
    const std::optional<uint32_t> stop = looppoint(view_.stopText());
    // If either field does not parse, the slot is left entirely unchanged.
    if (slot == nullptr || !start || !stop) {
        return;
    }
    slot->setrange({*start, *stop});
    // A state of 90 or more keeps its value; off or start set becomes kLoopActive.
    if (slot->state() < 90) {
        slot->setstate(kLoopActive);
    }
}

void Tloopmenue::deaktivieren() {
    if (TLoopSlot* slot = states_.slot(player_)) {
        slot->setstate(kLoopOff);
    }
}

void Tloopmenue::fieldedited(TLoopField field) {
    if (const std::optional<int32_t> value = parseInteger(text(field))) {
        // The time beside a field follows its number; text that does not parse leaves the old time
        // shown.
        const std::string time = timetext(*value, true);
        field == TLoopField::start ? view_.setStartTime(time) : view_.setStopTime(time);
    }
}

void Tloopmenue::settext(TLoopField field, const std::string& text) {
    field == TLoopField::start ? view_.setStartText(text) : view_.setStopText(text);
    // Every text change goes through here, so the time label stays in step with the field.
    fieldedited(field);
}

std::string Tloopmenue::text(TLoopField field) {
    return field == TLoopField::start ? view_.startText() : view_.stopText();
}

void Tloopmenue::arrowpressed(TLoopArrow arrow) {
    arrow_ = arrow;
    view_.setArrowTimer(arrow != TLoopArrow::none);
}

void Tloopmenue::arrowtick() {
    if (arrow_ == TLoopArrow::none) {
        return;
    }
    const TLoopField field = isstart(arrow_) ? TLoopField::start : TLoopField::stop;
    // An empty field becomes 0 before stepping, so holding an arrow on a cleared field starts from
    // zero.
    if (trim(text(field)).empty()) {
        settext(field, "0");
    }
    const std::optional<int32_t> value = parseInteger(text(field));
    if (!value) {
        return;
    }
    // Computed in 64 bits, then held between 0 and INT32_MAX, so the stepped text always parses
    // again.
    const int64_t next = isup(arrow_) ? int64_t{*value} + kLoopArrowStep
                                      : std::max<int64_t>(0, int64_t{*value} - kLoopArrowStep);
    settext(field, std::to_string(std::min<int64_t>(next, INT32_MAX)));
}

void Tloopmenue::arrowreleased() {
    stoparrow();
}

void Tloopmenue::stoparrow() {
    arrow_ = TLoopArrow::none;
    view_.setArrowTimer(false);
}

void Tloopmenue::laden() {
    const std::string name = view_.selectedLoop();
    if (loopfile_.empty() || name.empty()) {
        return;
    }
    const RLoopPoints points = TLoopFile(loopfile_).read(name);
    settext(TLoopField::start, points.start);
    settext(TLoopField::stop, points.stop);
}

void Tloopmenue::speichern() {
    if (loopfile_.empty()) {
        return;
    }
    const std::optional<std::string> entered =
        dialogs().input({std::string(loopmsg::kSaveCaption), std::string(loopmsg::kSavePrompt),
                         view_.selectedLoop()});
    if (!entered) {
        return;
    }
    const std::string name = trim(*entered);
    if (name.empty()) {
        dialogs().warning(loopmsg::kNameMissing);
        return;
    }
    std::string error;
    // The field texts are saved as typed, without parsing.
    if (!TLoopFile(loopfile_).save(name, {view_.startText(), view_.stopText()}, error)) {
        dialogs().error(joined({loopmsg::kSaveFailed, kMsgBreak, loopfile_, kMsgBreak, error}));
    }
    // The list is refreshed even after a failed save.
    filllist();
}

void Tloopmenue::loeschen() {
    const std::string name = view_.selectedLoop();
    if (loopfile_.empty() || name.empty()) {
        return;
    }
    std::string error;
    if (!TLoopFile(loopfile_).remove(name, error)) {
        dialogs().error(joined({loopmsg::kDeleteFailed, " ", loopfile_, kMsgBreak, error}));
    }
    filllist();
}

}  // namespace pk
