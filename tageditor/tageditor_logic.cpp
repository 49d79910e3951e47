// Opening and loading, the edits of the window and change tracking.
#include "tageditor/tageditor_logic.h"

#include <algorithm>

#include "indexing/mediaindex_unit.h"
#include "media/mediainfo_unit.h"
#include "media/tag_adapter_unit.h"
#include "media/tag_toolbox_unit.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/textrules.h"
#include "tageditor/tageditor_messages.h"

namespace pk {

namespace {

bool sameGroup(const std::string& a, const std::string& b) {
    // Group names match when they are equal after trimming and German upper-casing.
    return toupperde(trim(a)) == toupperde(trim(b));
}

std::string kindtext(RTagtyp kind, uint8_t version, int32_t size, bool present) {
    std::string text = tagtypetext(kind, version, size);
    // An absent tag keeps its type text and gains the "not present" suffix.
    return present ? text : text + std::string(temsg::kNichtVorhanden);
}

std::string loadfailure(std::string_view side, const std::string& error) {
    // Yields the message, the side's name, a line break, then "( " + error + ")".
    return std::string(temsg::kLadenFehler) + std::string(side) + std::string(kMsgBreak) + "( " +
           error + ")";
}

}  // namespace

TTageditorLogic::TTageditorLogic(TTageditorView& view)
    : openFile(
          [](const std::string& file, std::string& error) { return openWithDesktop(file, error); }),
      view_(view) {}

TTageditorLogic::~TTageditorLogic() = default;

const std::vector<std::string>& TTageditorLogic::genrechoices() {
    // Built once: an empty entry first (no genre), then the names in sortedgenres order.
    static const std::vector<std::string> choices = [] {
        std::vector<std::string> list{""};
        for (const std::string& name : sortedgenres())
            list.push_back(name);
        return list;
    }();
    return choices;
}

void TTageditorLogic::status(std::string_view line) {
    view_.showStatus(std::string(line));
}

void TTageditorLogic::reset() {
    // Both tag objects, the cover view and all state are dropped, and the caption is restored;
    // this runs before each file and after the window closes.
    fTagS.cleanup();
    fTagA.cleanup(false);
    fCoverView.reset();
    state_ = RTageditorState{};
    state_.title = std::string(temsg::kCaption);
}

void TTageditorLogic::begin(const std::string& fileName, RTagEditExt* ext,
                            const std::vector<std::string>* gruppenarray) {
    reset();
    status(temsg::kDatenverarbeitung);
    state_.fileName = fileName;
    ext_ = ext;
    if (ext_ != nullptr) {
        state_.posinf = ext_->i_posinf;
        state_.prevnext = ext_->i_prevnext;
        // The caller's outputs start as "cancelled" with empty values, so an early return leaves
        // nothing half-filled.
        ext_->o_aktion = oa_Cancel;
        ext_->o_anzeigename.clear();
        ext_->o_gruppen.clear();
        ext_->o_dateinameneu.clear();
        ext_->o_wertung = 0;
    }
    if (gruppenarray != nullptr)
        state_.groupChoices = *gruppenarray;
    // Only a manual load enables rating up front, presets a positive rating, and marks the
    // caller's groups with 'I'.
    if (ext_ != nullptr && ext_->i_aktion == ia_ManLoad) {
        state_.ratingEnabled = true;
        if (ext_->i_wertung > 0) {
            setRatingValue(ext_->i_wertung);
            state_.ratingOn = true;
        }
        for (const std::string& name : splitGroups(ext_->i_gruppen))
            addGroupMarker(name, 'I');
    }
}

bool TTageditorLogic::anzeigen(const std::string& fileName, RTagEditExt* ext,
                               const std::vector<std::string>* gruppenarray) {
    // busy_ blocks a second call while an editor is open; that call returns false without touching
    // state.
    if (busy_)
        return false;  // one editor at a time
    busy_ = true;
    begin(fileName, ext, gruppenarray);
    view_.refresh();
    load(false);
    bool result = false;
    // Any caller action other than a manual load runs without user edits through applyUnattended.
    if (ext_ != nullptr && ext_->i_aktion != ia_ManLoad) {
        result = applyUnattended();
    } else {
        // Clears any change mark and caption suffix left from loading, so only edits made in the
        // window count toward the result.
        state_.changed = false;
        state_.title = std::string(temsg::kCaption);
        view_.hideStatus();
        view_.refresh();
        view_.openWindow(true);
        result = state_.changed;
        reset();
        view_.refresh();
    }
    // ext_ is dropped so later commands no longer write into the caller's structure.
    ext_ = nullptr;
    busy_ = false;
    return result;
}

bool TTageditorLogic::applyUnattended() {
    // With neither groups nor a positive rating there is nothing to apply, so a warning is shown
    // and false is returned.
    if (trim(ext_->i_gruppen).empty() && ext_->i_wertung < 1) {
        dialogs().warning(temsg::kKeineAktion);
        view_.hideStatus();
        return false;
    }
    state_.changed = false;
    ext_->o_aktion = oa_AutoOk;
    view_.hideStatus();
    view_.openWindow(false);
    const int32_t current = state_.ratingOn ? state_.rating : 0;
    const int32_t wanted = std::clamp(ext_->i_wertung, 1, 5);
    if (ext_->i_wertung > 0) {
        // Merge mode only raises the rating: current 4 and wanted 3 keep 4. Other modes set it
        // whenever it differs. The wanted value is clamped, so 9 becomes 5.
        if (ext_->i_aktion == ia_AutoMergeRating ? current < wanted : current != wanted)
            setRating(wanted);
        setRatingOn(true);
    }
    if (!splitGroups(ext_->i_gruppen).empty()) {
        // Overwrite mode drops all existing groups first, and marks the change only if there were
        // any.
        if (ext_->i_aktion == ia_AutoOverwriteRating) {
            if (!state_.groups.empty())
                markChanged();
            state_.groups.clear();
            setRatingOn(false);
        }
        for (const std::string& name : splitGroups(ext_->i_gruppen))
            addGroupMarker(name, 'A');
    }
    view_.refresh();
    ok();
    return true;
}

// A group from the caller or the file: its marker joins the row of the same name.
void TTageditorLogic::addGroupMarker(const std::string& name, char marker) {
    // A row may carry several markers, e.g. a 'D' row joined by 'A' becomes "DA". A marker is
    // never added twice, and only a new 'A' row counts as a change.
    for (RTagGroup& group : state_.groups) {
        if (sameGroup(group.name, name)) {
            if (group.marker.find(marker) == std::string::npos)
                group.marker += marker;
            return;
        }
    }
    state_.groups.push_back({trim(name), std::string(1, marker)});
    if (marker == 'A')
        markChanged();
}

bool TTageditorLogic::load(bool scanrequested) {
    state_.facts = filefacts(state_.fileName);
    loadStream(scanrequested);
    // The rich tag is read only if the simple tag loaded, and fields are filled only if both
    // succeeded.
    const bool loaded = loadSimple() && loadRich();
    if (loaded)
        fillFields();
    view_.refresh();
    return loaded;
}

void TTageditorLogic::loadStream(bool scanrequested) {
    status(temsg::kLeseFrameheader);
    RHeaderinf info;
    const PcbStatus progress = [this](const std::string& text) { status(text); };
    // The stream lines are replaced only when the header was read and its format is ok; otherwise
    // the previous lines stay.
    if (TMediaInfo::ReadFrameHeader(state_.fileName, scanrequested, false, progress, info) &&
        info.FormatReadOk) {
        state_.stream = streamlines(info, scanrequested);
    }
}

bool TTageditorLogic::loadSimple() {
    const RSimpleSupport support = TSimpleTag::tagsupport(state_.fileName);
    // A format without this tag is not an error; that side just stays hidden.
    if (!support.supportread)
        return true;
    if (!fTagS.loadfromfile(state_.fileName)) {
        dialogs().warning(loadfailure(temsg::kSimpleTag, fTagS.error()));
        return false;
    }
    state_.simpleShown = true;
    state_.simpleEditable = support.supportwrite;
    return true;
}

bool TTageditorLogic::loadRich() {
    const RTagSupport support = TAdvancedTag::tagsupport(state_.fileName);
    if (!support.supportread)
        return true;
    if (!fTagA.loadfromfile(state_.fileName, true)) {
        dialogs().warning(loadfailure(temsg::kAdvancedTag, fTagA.Error()));
        return false;
    }
    state_.richShown = true;
    state_.richEditable = support.supportwrite;
    state_.coverShown = support.supportcover;
    state_.coverEditable = support.supportcover && support.supportwrite;
    // Rating stays enabled if a manual load already enabled it, or turns on when the format
    // supports it.
    state_.ratingEnabled = state_.ratingEnabled || support.supportrating;
    return true;
}

void TTageditorLogic::fillFields() {
    const RAdvancedTags& rich = fTagA.supportedtags();
    // Walks every rich field index via the enum; only the comment gets true as cleantext's second
    // argument.
    for (int f = 0; f < rf_count; ++f) {
        const auto field = static_cast<TRichField>(f);
        richfield(state_.rich, field) = cleantext(richfield(rich, field), field == rf_comment);
    }
    // synchpos is an integer outside the text-field loop, so it is copied on its own.
    state_.rich.v_synchpos = rich.v_synchpos;
    const RSimpleTags& simple = fTagS.supportedtags();
    for (int f = 0; f < sf_count; ++f) {
        const auto field = static_cast<TSimpleField>(f);
        simplefield(state_.simple, field) = cleantext(simplefield(simple, field), false);
    }
    // The simple genre is reduced to a list entry or empty, as setSimple does for edits.
    state_.simple.genre = genrechoice(state_.simple.genre);
    if (state_.simpleShown)
        state_.simpleKind =
            kindtext(fTagS.tagTyp(), fTagS.tagVers(), fTagS.tagSize(), fTagS.tagPresent());
    if (state_.richShown) {
        state_.richKind =
            kindtext(fTagA.TagTyp(), fTagA.TagVers(), fTagA.TagSize(), fTagA.TagPresent());
        for (const RAdvancedRawTag& frame : fTagA.moretags())
            state_.moretags.push_back(moretagline(frame));
    }
    // Groups stored in the file get marker 'D' and join rows the caller passed with 'I'.
    for (const std::string& name : splitGroups(rich.v_groups))
        addGroupMarker(cleantext(name, false), 'D');
    // A stored rating of 1 or more turns rating on; the value is clamped to 1 to 5.
    state_.ratingOn = rich.v_rating >= 1;
    if (state_.ratingOn)
        setRatingValue(rich.v_rating);
    refreshCovers();
    // The first cover is shown when there is one; -1 shows none.
    showCover(state_.covers.empty() ? -1 : 0);
}

std::string TTageditorLogic::genrechoice(const std::string& genre) {
    const std::string wanted = toupperde(trim(genre));
    for (const std::string& choice : genrechoices()) {
        // The empty entry is skipped, so a blank or unknown genre yields an empty string.
        if (!choice.empty() && toupperde(choice) == wanted)
            return choice;
    }
    return {};
}

void TTageditorLogic::markChanged() {
    // The caption suffix is appended only once, however many edits follow.
    if (!state_.changed) {
        state_.changed = true;
        state_.title += " " + std::string(temsg::kGeaendert);
    }
}

void TTageditorLogic::setRich(TRichField field, const std::string& text) {
    std::string& value = richfield(state_.rich, field);
    // The text is cut to the field's limit before comparing, so typing past the limit does not
    // mark a change.
    const std::string cut = cutcharacters(text, richlimit(field));
    if (value == cut)
        return;
    value = cut;
    markChanged();
    view_.refresh();
}

void TTageditorLogic::setSimple(TSimpleField field, const std::string& text) {
    std::string& value = simplefield(state_.simple, field);
    const std::string cut =
        field == sf_genre ? genrechoice(text) : cutcharacters(text, simplelimit(field));
    if (value == cut)
        return;
    value = cut;
    markChanged();
    view_.refresh();
}

void TTageditorLogic::setSynchpos(int32_t milliseconds) {
    // Negative positions are stored as 0.
    milliseconds = std::max(milliseconds, 0);
    if (state_.rich.v_synchpos == milliseconds)
        return;
    state_.rich.v_synchpos = milliseconds;
    markChanged();
    view_.refresh();
}

void TTageditorLogic::setRatingValue(int32_t value) {
    // Sets the value without marking a change, for use while loading; e.g. 7 becomes 5 and 0
    // becomes 1.
    state_.rating = std::clamp(value, 1, 5);
}

void TTageditorLogic::setRatingOn(bool on) {
    if (state_.ratingOn == on)
        return;
    state_.ratingOn = on;
    markChanged();
    view_.refresh();
}

void TTageditorLogic::setRating(int32_t value) {
    // The clamped value is compared, so setRating(9) while the rating is 5 does nothing.
    if (state_.rating == std::clamp(value, 1, 5))
        return;
    setRatingValue(value);
    markChanged();
    view_.refresh();
}

void TTageditorLogic::setUnicode(bool on) {
    if (state_.unicode == on)
        return;
    state_.unicode = on;
    markChanged();
    view_.refresh();
}

}  // namespace pk
