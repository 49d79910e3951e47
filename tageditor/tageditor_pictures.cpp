// "Cover": the picture list, the picture on view, adding, removing and exporting pictures.
#include <sys/stat.h>

#include <string_view>

#include "media/tag_adapter_unit.h"
#include "media/tag_toolbox_unit.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "tageditor/tageditor_logic.h"
#include "tageditor/tageditor_messages.h"

namespace pk {

void TTageditorLogic::refreshCovers() {
    state_.covers.clear();
    for (const RCover& cover : fTagA.Covers())
        state_.covers.push_back(cover.CoverTypeText);
}

// Any index outside the current list, -1 included, shows no picture and drops the decoded one;
// with 2 pictures, index 2 gives coverIndex -1 and a null view. Call it after refreshCovers so the
// check uses the current list.
void TTageditorLogic::showCover(int32_t index) {
    state_.coverIndex =
        index >= 0 && index < static_cast<int32_t>(state_.covers.size()) ? index : -1;
    fCoverView = state_.coverIndex < 0 ? nullptr : fTagA.GetNewCoverInstance(state_.coverIndex);
}

void TTageditorLogic::selectCover(int32_t index) {
    showCover(index);
    view_.refresh();
}

void TTageditorLogic::addCover() {
    const std::string picture =
        dialogs().chooseFile({std::string(temsg::kCoverDatei), std::string(temsg::kCoverFilter),
                              folderof(state_.fileName) + "/", false});
    if (picture.empty())
        return;
    // Cancelling the type choice leaves the tag untouched; the chosen type becomes the
    // preselection of the next add.
    const std::optional<uint8_t> type = view_.chooseCoverType(lastcovertype);
    if (!type)
        return;
    lastcovertype = *type;
    if (!fTagA.SetCoverFromFile(picture, *type)) {
        dialogs().warning(temsg::kCoverFehler);
    } else {
        markChanged();
    }
    // The list is rebuilt even when adding failed, and the last entry is put on view; with an
    // empty list, size minus one is -1 and nothing is shown.
    refreshCovers();
    showCover(static_cast<int32_t>(state_.covers.size()) - 1);
    view_.refresh();
}

void TTageditorLogic::deleteAllCovers() {
    fTagA.ClearCovers();
    refreshCovers();
    showCover(-1);
    markChanged();
    view_.refresh();
}

void TTageditorLogic::exportCover() {
    // Export needs a picture on view, whose index also points into the tag's picture list.
    if (!fCoverView || state_.coverIndex < 0)
        return;
    const TBytes& bytes = fTagA.Covers()[static_cast<size_t>(state_.coverIndex)].CoverStream;
    // The extension is taken from the picture's bytes; when they give none, ".bmp" is used.
    std::string ext = pictureextension(bytes);
    if (ext.empty())
        ext = ".bmp";
    const std::string proposal = folderof(state_.fileName) + "/" + filetitle(state_.fileName) +
                                 std::string(temsg::kCoverSuffix) + ext;
    const std::string target = dialogs().chooseFile(
        {std::string(temsg::kCoverExport), std::string(temsg::kCoverExportFilter), proposal, true});
    if (target.empty())
        return;
    struct stat st {};
    // A target that stat cannot find is written without a question.
    if (::stat(target.c_str(), &st) == 0 && !dialogs().confirmYesNo(temsg::kUeberschreiben))
        return;
    std::string error;
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!writeFileAtomically(target, data, &error))
        dialogs().warning(std::string(temsg::kExportFehler) + std::string(kMsgBreak) + error);
}

}  // namespace pk
