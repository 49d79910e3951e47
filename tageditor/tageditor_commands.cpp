// The window's commands besides saving: rename, values from the file name and the folder, copy
// and swap between the tags, tag delete, groups, "Abspielen", "Mehr", "Scannen".
#include <fcntl.h>
#include <stdio.h>

#include <algorithm>

#include "media/tag_adapter_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "settings/language_override.h"
#include "tageditor/tageditor_logic.h"
#include "tageditor/tageditor_messages.h"

namespace pk {

namespace {

// Renames within the folder; an existing file of the new name is never replaced.
bool renamenoreplace(const std::string& from, const std::string& to) {
    // renameat2 with RENAME_NOREPLACE is Linux-specific and fails when the target exists; with
    // AT_FDCWD, relative paths resolve against the working directory. Any failure gives false.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

std::string firstline(const std::string& text) {
    // Cuts at the first CR or LF; text without a line break is returned whole.
    const size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

void TTageditorLogic::rename() {
    // The window is marked changed and refreshed before the dialogs, even if the rename is then
    // cancelled.
    markChanged();
    view_.refresh();
    const std::string current = filenameof(state_.fileName);
    std::string proposal = current;
    if (dialogs().confirmYesNo(temsg::kNameAusTag))
        proposal = renameproposal(state_.rich, state_.simple, state_.fileName);
    const std::optional<std::string> answer = dialogs().input(
        {std::string(temsg::kUmbenennen), std::string(temsg::kNeuerName), proposal});
    // An empty optional means the input was cancelled; an unchanged name leaves the file alone.
    if (!answer || *answer == current)
        return;
    const std::string target = folderof(state_.fileName) + "/" + *answer;
    // Short-circuit: the rename is tried only for a name that passes isplainfilename, and both
    // failures give the same warning.
    if (!isplainfilename(*answer) || !renamenoreplace(state_.fileName, target)) {
        dialogs().warning(temsg::kUmbenennenFehler);
        return;
    }
    state_.fileName = target;
    // ext_ is set only while a caller-driven session runs; when it is set, the caller learns the
    // new path through o_dateinameneu.
    if (ext_ != nullptr)
        ext_->o_dateinameneu = target;
    view_.refresh();
}

void TTageditorLogic::fromFileName(TTagSide side) {
    // Only the chosen side's Title and Artist are overwritten; Album and the other fields stay.
    const RTitleArtist names = fromfilename(state_.fileName);
    if (side == TTagSide::rich) {
        state_.rich.Title = names.title;
        state_.rich.Artist = names.artist;
    } else {
        state_.simple.Title = names.title;
        state_.simple.Artist = names.artist;
    }
    markChanged();
    view_.refresh();
}

void TTageditorLogic::fromFolder(TTagSide side) {
    (side == TTagSide::rich ? state_.rich.Album : state_.simple.Album) =
        albumfolder(state_.fileName);
    markChanged();
    view_.refresh();
}

// Seven fields are copied one to one; the rich side's synchpos, groups, rating and covers stay as
// they are.
void TTageditorLogic::copyToRich() {
    RAdvancedTags& rich = state_.rich;
    const RSimpleTags& simple = state_.simple;
    rich.Track = simple.Track;
    rich.Title = simple.Title;
    rich.Artist = simple.Artist;
    rich.Album = simple.Album;
    rich.Year = simple.Year;
    rich.genre = simple.genre;
    rich.comment = simple.comment;
    markChanged();
    view_.refresh();
}

void TTageditorLogic::copyToSimple() {
    RSimpleTags& simple = state_.simple;
    const RAdvancedTags& rich = state_.rich;
    simple.Track = rich.Track;
    simple.Title = rich.Title;
    simple.Artist = rich.Artist;
    simple.Album = rich.Album;
    simple.Year = rich.Year;
    // The genre becomes the matching list entry (case- and space-insensitive) or empty, and the
    // comment is cut to its first line.
    simple.genre = genrechoice(rich.genre);
    simple.comment = firstline(rich.comment);
    markChanged();
    view_.refresh();
}

void TTageditorLogic::swapTitleArtist(TTagSide side) {
    if (side == TTagSide::rich)
        std::swap(state_.rich.Title, state_.rich.Artist);
    else
        std::swap(state_.simple.Title, state_.simple.Artist);
    markChanged();
    view_.refresh();
}

bool TTageditorLogic::killTag(TTagSide side, std::string& error) {
    if (side == TTagSide::simple) {
        // The comma expression stores the tag's error text in `error` and then returns false.
        if (!fTagS.kill(state_.fileName))
            return error = fTagS.error(), false;
        state_.simple = RSimpleTags{};
        state_.simpleKind = std::string(temsg::kUnbekannt);
        return true;
    }
    const PcbTagUserProcess progress = [this](int64_t ges, int64_t done, const std::string& inf) {
        // E.g. ges 2000 and done 500 give 25%; a total of 0 shows 0% instead of dividing by zero.
        const int64_t percent = ges > 0 ? done * 100 / ges : 0;
        status(std::string(temsg::kAktualisiereTag) + " " + inf + " (" + std::to_string(percent) +
               "%)");
    };
    if (!fTagA.kill(state_.fileName, progress))
        return error = fTagA.Error(), false;
    // After a rich tag is removed, its fields, extra frames and covers are cleared, and
    // showCover(-1) shows no cover.
    state_.rich = RAdvancedTags{};
    state_.richKind = std::string(temsg::kUnbekannt);
    state_.moretags.clear();
    refreshCovers();
    showCover(-1);
    return true;
}

void TTageditorLogic::deleteTag(TTagSide side) {
    if (!dialogs().confirmYesNo(temsg::kTagLoeschen))
        return;
    std::string error;
    const bool done = killTag(side, error);
    // The progress line is hidden whether the kill succeeded or not.
    view_.hideStatus();
    if (!done) {
        dialogs().warning(error);
        return;
    }
    markChanged();
    view_.refresh();
}

void TTageditorLogic::addGroup(const std::string& choice) {
    std::string name = trim(choice);
    // An empty choice asks whether to create a new group and then asks for its name; a cancelled
    // or blank answer stops.
    if (name.empty()) {
        if (!dialogs().confirmYesNo(std::string(temsg::kGruppeWaehlen) + std::string(kMsgBreak) +
                                    std::string(temsg::kGruppeAnlegen)))
            return;
        const std::optional<std::string> answer = dialogs().input(
            {std::string(temsg::kGruppenname), std::string(temsg::kNeuerGruppenname), ""});
        if (!answer || trim(*answer).empty())
            return;
        name = trim(*answer);
    }
    const std::string wanted = toupperde(name);
    // Duplicates are found by comparing trimmed, German-upper-cased names, so "rock " matches
    // "ROCK".
    if (std::any_of(state_.groups.begin(), state_.groups.end(), [&](const RTagGroup& group) {
            return toupperde(trim(group.name)) == wanted;
        })) {
        dialogs().information(temsg::kGruppeVorhanden);
        return;
    }
    // The search starts at the end, so the last empty row is reused. E.g. rows "Jazz", "", "" put
    // a new group in row 2; with no empty row, it is appended.
    auto empty = std::find_if(state_.groups.rbegin(), state_.groups.rend(),
                              [](const RTagGroup& group) { return trim(group.name).empty(); });
    if (empty != state_.groups.rend())
        *empty = {name, ""};
    else
        state_.groups.push_back({name, ""});
    markChanged();
    view_.refresh();
}

void TTageditorLogic::removeGroup(int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(state_.groups.size())) {
        dialogs().information(temsg::kGruppeEntfernen);
        return;
    }
    // The row is blanked rather than erased, so other rows keep their indexes, and addGroup can
    // reuse it.
    state_.groups[static_cast<size_t>(row)] = RTagGroup{};
    markChanged();
    view_.refresh();
}

void TTageditorLogic::play() {
    trace(std::string(temsg::kTraceAbspielen) + state_.fileName);
    std::string error;
    // openFile is the opener set in the constructor; its error text follows the message after a
    // line break.
    if (!openFile(state_.fileName, error))
        dialogs().warning(std::string(temsg::kAbspielenFehler) + std::string(kMsgBreak) + error);
}

void TTageditorLogic::properties() {
    if (!view_.showFileProperties(state_.fileName))
        dialogs().information(std::string(temsg::kKeineEigenschaften) + std::string(kMsgBreak) +
                              state_.fileName);
}

void TTageditorLogic::scan() {
    // Old stream lines are cleared first, so the view does not show stale values while loadStream
    // re-reads with a full scan.
    state_.stream = emptystreamlines();
    view_.refresh();
    loadStream(true);
    view_.hideStatus();
    view_.refresh();
}

void TTageditorLogic::copyFileName() {
    view_.copyToClipboard(state_.fileName);
}

void TTageditorLogic::showMoreTag(int32_t row) {
    // Rows outside the list are ignored without a message.
    if (row >= 0 && row < static_cast<int32_t>(state_.moretags.size()))
        dialogs().information(state_.moretags[static_cast<size_t>(row)]);
}

void TTageditorLogic::chooseLanguage(const std::string& code) {
    // If the write fails, nothing is shown; an empty code removes the choice and gets the reset
    // text.
    if (!writeLanguageOverride(dataPath_, code))
        return;
    dialogs().information(code.empty() ? std::string(kLanguageReset) : languageSetText(code));
}

}  // namespace pk
