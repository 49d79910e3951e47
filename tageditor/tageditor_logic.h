#pragma once
// The tag editor: one file's rich and simple tag, rating, groups, pictures, stream properties
// and file facts; opened manually or for the unattended apply of groups and a rating. The
// window (TTageditor) shows the state and hands every user action to one call here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "media/imagedecoder.h"
#include "media/tag_advanced_unit.h"
#include "media/tag_simple_unit.h"
#include "search/resultgrid/resultgrid_editloop.h"
#include "tageditor/tageditor_stream.h"
#include "tageditor/tageditor_text.h"
#include "tageditor/tageditor_view.h"

namespace pk {

enum class TTagSide { rich, simple };

// Everything the window shows.
struct RTageditorState {
    std::string title;     // window title, " (geändert)" appended once changed
    std::string fileName;  // the loaded file's full name (the file name line)
    std::string posinf;    // position text; shown when not empty
    bool prevnext = false;
    bool changed = false;

    bool simpleShown = false, simpleEditable = false;
    bool richShown = false, richEditable = false;
    bool coverShown = false, coverEditable = false;
    bool ratingEnabled = false;

    RAdvancedTags rich;  // fields of "Tag"; v_groups and v_rating live below
    RSimpleTags simple;  // fields of "Abwärtskompatibler Tag"
    std::string richKind = "--";
    std::string simpleKind = "--";
    std::vector<std::string> moretags;  // lines of "Tag (weitere)"

    bool ratingOn = false;
    int32_t rating = 1;  // the scale, 1 to 5
    std::vector<RTagGroup> groups;
    std::vector<std::string> groupChoices;
    bool unicode = true;

    std::vector<std::string> covers;  // type texts
    int32_t coverIndex = -1;          // the picture on view

    RStreamLines stream = emptystreamlines();
    RFileFacts facts = emptyfilefacts();
};

class TTageditorLogic {
  public:
    explicit TTageditorLogic(TTageditorView& view);
    ~TTageditorLogic();
    TTageditorLogic(const TTageditorLogic&) = delete;
    TTageditorLogic& operator=(const TTageditorLogic&) = delete;

    // Shows the file; manual use waits until the window is closed and returns the changed
    // flag; unattended apply returns true when done, false without anything to apply.
    bool anzeigen(const std::string& fileName, RTagEditExt* ext,
                  const std::vector<std::string>* gruppenarray);
    bool busy() const { return busy_; }
    const RTageditorState& state() const { return state_; }

    // The genre choices: an empty entry, then the sorted genre names.
    static const std::vector<std::string>& genrechoices();

    // Edits of the window.
    void setRich(TRichField field, const std::string& text);
    void setSimple(TSimpleField field, const std::string& text);
    void setSynchpos(int32_t milliseconds);
    void setRatingOn(bool on);
    void setRating(int32_t value);
    void setUnicode(bool on);
    void selectCover(int32_t index);

    // Commands.
    void ok();
    void abbruch();
    void vorherige();
    void naechste();
    void rename();
    void fromFileName(TTagSide side);
    void fromFolder(TTagSide side);
    void copyToRich();
    void copyToSimple();
    void swapTitleArtist(TTagSide side);
    void deleteTag(TTagSide side);
    void addGroup(const std::string& choice);
    void removeGroup(int32_t row);  // -1: no row selected
    void addCover();
    void deleteAllCovers();
    void exportCover();
    void play();
    void properties();
    void scan();
    void copyFileName();
    // The language menu: "DE" or "EN" is stored for the next start, an empty code removes the
    // choice; each is confirmed. `dataPath` holds the configuration file.
    void chooseLanguage(const std::string& code);
    void setDataPath(std::string dataPath) { dataPath_ = std::move(dataPath); }
    void showMoreTag(int32_t row);

    // The picture on view (fCoverView), decoded by the installed decoder; null when none.
    const TGraphic* coverView() const { return fCoverView.get(); }

    // Opens a file with the desktop's program (replaced by tests).
    std::function<bool(const std::string& file, std::string& error)> openFile;

  private:
    std::string dataPath_;

    void reset();
    void begin(const std::string& fileName, RTagEditExt* ext,
               const std::vector<std::string>* gruppenarray);
    bool load(bool scanrequested);
    void loadStream(bool scanrequested);
    bool loadSimple();
    bool loadRich();
    void fillFields();
    // The genre choice equal to the text (upper-cased, trimmed); empty when none.
    static std::string genrechoice(const std::string& genre);
    void addGroupMarker(const std::string& name, char marker);
    bool applyUnattended();
    void markChanged();
    void setRatingValue(int32_t value);
    void showCover(int32_t index);
    void refreshCovers();

    bool save();
    bool writeTags(std::string& error);
    bool writeTagsInto(std::string& target, std::string& error);
    bool killTag(TTagSide side, std::string& error);
    void fillResult();
    void finish();
    void status(std::string_view line);

    TTageditorView& view_;
    TSimpleTag fTagS;
    TAdvancedTag fTagA;
    std::unique_ptr<TGraphic> fCoverView;
    RTageditorState state_;
    RTagEditExt* ext_ = nullptr;
    bool busy_ = false;
    int32_t lastPercent_ = -1;
};

}  // namespace pk
