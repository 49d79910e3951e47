#pragma once
// Keys and mouse presses in the result grid: which command a key asks for, and the selection
// anchor with the Shift and Ctrl mark rules. No toolkit here: the view describes its events.
#include <cstdint>
#include <string>
#include <string_view>

namespace pk {

class TResultGrid;

// The keys the result grid tells apart; every other key is `other` with its typed text.
enum class ResultKey : uint8_t { enter, del, up, down, other };

struct RResultKey {
    ResultKey code = ResultKey::other;
    std::string text;  // what the key types (UTF-8); empty for keys that type nothing
    bool shift = false;
    bool ctrl = false;
};

enum class ResultCommand : uint8_t {
    none,            // the view's own handling (moving, shortcuts)
    play,            // "Abspielen (=Doppelklick)"
    appendPlaylist,  // "Zu Playlist hinzufügen"
    toggleMark,      // mark or unmark the current row
    appendPlayer1,   // "<"
    appendPlayer2,   // ">"
    prelisten,       // "Datei vorhören"
    deleteFile,      // "Datei löschen"
    searchChar,      // the text goes to the search input, which takes the focus
    focusSearch,     // the search input takes the focus
};

struct RResultCommand {
    ResultCommand command = ResultCommand::none;
    std::string text;  // the typed character of searchChar
    bool operator==(const RResultCommand&) const = default;
};

// The command of a key; `currentBlank`: the current row is the trailing empty row (or none).
RResultCommand resultgridcommand(const RResultKey& key, bool doppelklickmp3starten,
                                 bool currentBlank);
// Enter and double click: play, or append to the playlist.
ResultCommand doubleclickcommand(bool doppelklickmp3starten);
// One of the 69 characters the search counts: 0-9, A-Z, a-z, Ä Ö Ü ß ä ö ü.
bool issignificantchar(std::string_view text);

// The selection anchor: the row where the last mouse press or Up/Down key ended. Shift ranges
// run from it and only ever mark.
class TResultGridSelection {
  public:
    explicit TResultGridSelection(TResultGrid& grid) : fgrid(grid) {}

    int32_t anchor() const { return fanchor; }
    void setanchor(int32_t row) { fanchor = row; }

    // Left press that made `row` current: Ctrl toggles its mark, Shift marks anchor..row.
    void mousepress(int32_t row, bool shift, bool ctrl);
    // Up or Down released on `row`: with Shift marks anchor..row.
    void arrowrelease(int32_t row, bool shift);
    // "+" and "Datei markieren": marks or unmarks the row; a blank row stays as it is.
    void togglemark(int32_t row);

  private:
    TResultGrid& fgrid;
    int32_t fanchor = -1;
};

}  // namespace pk
