#pragma once
// The album cover browser as logic: the sizes of its two rows of tiles, which album each front
// tile shows, one leafing step with its recycled tiles and its five animation frames, the middle
// album, the key table read by the key timer, and the running title. The window shows what this
// holds; the program around it is reached through TAlbumFlowHost.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "media/textencoding_unit.h"

namespace pk {

class TdynGrid;
class TDbDynGrid;

// The movement request `fmovetimer_aktion`.
inline constexpr int32_t albflow_presetnop = 0;
inline constexpr int32_t albflow_next = 1;      // the front row moves left
inline constexpr int32_t albflow_previous = 2;  // the front row moves right

inline constexpr int kAlbflowFrames = 5;

// One row of tiles: side, spacing, number of tiles, top and the first tile's left edge.
struct RFlowRow {
    int side = 0;
    int spacing = 0;
    int count = 0;
    int top = 0;
    int firstLeft = 0;
    int pitch() const { return side + spacing; }
};
// The back row of a window of height h and width w.
RFlowRow backrow(int h, int w);
// The front row: its first tile and one spacing lie left of the window's left edge.
RFlowRow frontrow(int h, int w);

// The album shown by a front tile: `kUnassigned` for a tile not yet given one, -1 for none.
inline constexpr int32_t kFlowUnassigned = std::numeric_limits<int32_t>::max();

// What one step moved: the recycled tiles (indexes into the rows) and the distances.
struct RFlowStep {
    int front = -1;
    int back = -1;
    int frontDistance = 0;
    int backDistance = 0;
};

class TAlbumFlow {
  public:
    // Lays out both rows for a window of h × w over the album rows first..last (last >= first).
    void layout(int h, int w, int32_t first, int32_t last);
    void clear();

    const RFlowRow& front() const { return front_; }
    const RFlowRow& back() const { return back_; }
    const std::vector<int>& frontLefts() const { return frontLefts_; }
    const std::vector<int>& backLefts() const { return backLefts_; }
    const std::vector<int32_t>& albums() const { return albums_; }
    int32_t first() const { return first_; }
    int32_t last() const { return last_; }
    bool inRange(int32_t album) const { return album >= first_ && album <= last_; }

    // The movement request: the key timer, the leafing image and gestures set it, the move timer
    // takes it.
    void request(int32_t move) { request_ = move; }
    int32_t takeRequest();

    // Recycles one front and one back tile for the move and remembers where the animation starts;
    // then frame(1) ... frame(kAlbflowFrames) give the tiles their places.
    RFlowStep step(int32_t move);
    void frame(int k);

    // The front tile with the smallest left edge whose right edge lies right of the centre; -1
    // when there is none.
    int middle() const;
    int32_t middleAlbum() const;

  private:
    int leftmost(const std::vector<int>& lefts) const;
    int rightmost(const std::vector<int>& lefts) const;
    int32_t after(int32_t album) const;
    int32_t before(int32_t album) const;

    RFlowRow front_;
    RFlowRow back_;
    int width_ = 0;
    int32_t first_ = 0;
    int32_t last_ = -1;
    std::vector<int> frontLefts_;
    std::vector<int> backLefts_;
    std::vector<int32_t> albums_;
    std::vector<int> frontStart_;
    std::vector<int> backStart_;
    RFlowStep step_;
    int32_t request_ = albflow_presetnop;
};

// The six watched keys with their last two states, fed by key events and read every tick. A key
// pressed and released between two reads counts as down for one read, so no press is lost.
enum class TFlowKey { up, down, left, right, enter, escape };
inline constexpr int kFlowKeyCount = 6;

struct RFlowKeyTick {
    int32_t move = albflow_presetnop;  // a held Left or Right: the request to set
    bool open = false;                 // a new press of Enter
    bool close = false;                // a new press of Escape
};

class TFlowKeys {
  public:
    void press(TFlowKey key);
    void release(TFlowKey key);
    void reset();
    RFlowKeyTick tick();

  private:
    struct RKeyState {
        bool down = false;     // as the events left it
        bool pressed = false;  // went down since the last read
        bool now = false;
        bool before = false;
    };
    bool newPress(TFlowKey key) const;
    const RKeyState& at(TFlowKey key) const { return keys_[static_cast<size_t>(key)]; }
    RKeyState& at(TFlowKey key) { return keys_[static_cast<size_t>(key)]; }

    std::array<RKeyState, kFlowKeyCount> keys_{};
};

// An album row of the album grid as a tile shows it.
struct RFlowAlbum {
    std::string name;
    std::string count;
    std::optional<int64_t> indexRow;  // the media index row of its first file
};
RFlowAlbum flowalbum(const TdynGrid& albums, int32_t row);
// The tile's hint: name, line join, number of files + " Titel".
std::string flowhint(const RFlowAlbum& album);
// The second line of the placeholder: number of files + " Titel".
std::string flowtitlecount(const RFlowAlbum& album);

// Where a tile's picture comes from (read on a worker): the first embedded picture of the file's
// tag, else the cover file of its folder.
struct RFlowCoverSource {
    TBytes embedded;
    std::string file;
};
// The file path of an index row; empty when the row is gone.
std::string flowfile(TDbDynGrid& index, int64_t row);
// The first embedded picture's bytes; empty when the file has none or cannot be read.
TBytes embeddedcover(const std::string& file);
// The decoder a cover file asks for by its extension: "BMP", "JPG", "PNG", or empty (any).
std::string coverformat(const std::string& file);

// The running title: Player 2 when the crossfader stands at 0 or below, else Player 1.
struct RFlowPlayer {
    std::string title;
    int64_t position = 0;  // ms
};
std::string runningtitle(int32_t faderpos, const RFlowPlayer& player1, const RFlowPlayer& player2);

// "Albflow Aufruffehler" when the range is empty; true when it can be shown.
bool albflowrange(int32_t first, int32_t last);

// What the cover browser asks of the program around it.
class TAlbumFlowHost {
  public:
    virtual ~TAlbumFlowHost() = default;
    // Selects the album row in the album explorer and runs its main search; `shown` runs once
    // the hits are in the result grid. False when no search could start (`shown` never runs).
    virtual bool openAlbum(int32_t row, std::function<void()> shown) = 0;
    // Column 0 of every result grid row.
    virtual std::vector<std::string> resultTitles() = 0;
    // Selects the result grid row and runs "Abspielen (=Doppelklick)".
    virtual void playResult(int32_t row) = 0;
    virtual int32_t faderpos() = 0;
    // Player 1 or 2: its title and position.
    virtual RFlowPlayer player(int number) = 0;
    // A release on the console's remote-control button of player 1 or 2, at its left or right
    // edge.
    virtual void remoteButton(int number, bool lefthalf) = 0;
    // The main window's play button.
    virtual void playButton() = 0;
};

}  // namespace pk
