// The cover browser's rows, steps, keys and texts.
#include "search/albums/album_flow.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "indexing/mediaindex_unit.h"
#include "lists/dyngrid_unit.h"
#include "media/tag_adapter_unit.h"
#include "media/tag_advanced_unit.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "search/albums/album_explorer.h"
#include "search/albums/album_flow_messages.h"

namespace pk {

namespace {

// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, -52.5 gives -52.
int rounded(double value) {
    return static_cast<int>(roundHalfEven(value));
}

// Side, spacing, count and top of a row whose tiles take `share` of the height and stand with
// their centres at `centre` of it.
RFlowRow sizedrow(int h, int w, double share, double centre) {
    RFlowRow row;
    // Side is at least 1, so pitch() is at least 1 and the count below never divides by zero.
    row.side = std::max(1, rounded(h * share));
    row.spacing = rounded(row.side * 0.1);
    // One tile per full pitch of width plus three spare ones; h 400, w 800, share 0.6 give side
    // 240, spacing 24, pitch 264 and count 800 / 264 + 3 = 6. A negative width counts as 0.
    row.count = std::max(0, w) / row.pitch() + 3;
    // Puts the tile's centre at `centre` of the height: 400 * 0.5 - 120 = 80.
    row.top = rounded(h * centre - row.side / 2.0);
    return row;
}

}  // namespace

RFlowRow backrow(int h, int w) {
    RFlowRow row = sizedrow(h, w, 0.3, 0.25);
    // With h 400, w 800 the back tiles have side 120 and pitch 132, and the nine of them stand
    // from -132 to 924.
    row.firstLeft = -row.pitch();
    return row;
}

RFlowRow frontrow(int h, int w) {
    RFlowRow row = sizedrow(h, w, 0.6, 0.5);
    // Centres one tile, then steps back by whole pitches until the second tile's left edge is at 0
    // or less, so the centred tile stays on the grid: 280, 16, -248, -512, giving tiles at -512,
    // -248, 16, 280, 544 and 808.
    row.firstLeft = rounded(w / 2.0 - row.side / 2.0);
    while (row.firstLeft + row.pitch() > 0)
        row.firstLeft -= row.pitch();
    return row;
}

void TAlbumFlow::layout(int h, int w, int32_t first, int32_t last) {
    // A new layout drops any step in progress and any pending request.
    clear();
    width_ = w;
    first_ = first;
    last_ = last;
    front_ = frontrow(h, w);
    back_ = backrow(h, w);
    for (int i = 0; i < back_.count; ++i)
        backLefts_.push_back(back_.firstLeft + i * back_.pitch());
    // Tile 0 shows the last album, tile 1 the first; albums repeat when tiles are left over.
    const int64_t n = last;
    // n is 64 bits wide so n + 1 cannot overflow; last + 1 is the divisor, so last must be at
    // least 0. With last 4 and six tiles the albums are 4, 0, 1, 2, 3, 4.
    for (int i = 0; i < front_.count; ++i) {
        frontLefts_.push_back(front_.firstLeft + i * front_.pitch());
        albums_.push_back(static_cast<int32_t>((i + n) % (n + 1)));
    }
}

void TAlbumFlow::clear() {
    frontLefts_.clear();
    backLefts_.clear();
    albums_.clear();
    frontStart_.clear();
    backStart_.clear();
    // With the start vectors empty, frame() moves nothing until the next step().
    request_ = albflow_presetnop;
}

int32_t TAlbumFlow::takeRequest() {
    // Each request is handed out once; setting it twice before the move timer reads it still
    // yields one step.
    return std::exchange(request_, albflow_presetnop);
}

int TAlbumFlow::leftmost(const std::vector<int>& lefts) const {
    // Returns 0 on an empty vector, which is why step() checks for empty rows first.
    return static_cast<int>(std::min_element(lefts.begin(), lefts.end()) - lefts.begin());
}

int TAlbumFlow::rightmost(const std::vector<int>& lefts) const {
    return static_cast<int>(std::max_element(lefts.begin(), lefts.end()) - lefts.begin());
}

int32_t TAlbumFlow::after(int32_t album) const {
    // Wraps from last_ to first_; an album outside the range, such as kFlowUnassigned, also gives
    // first_.
    return album >= last_ || album < first_ ? first_ : album + 1;
}

int32_t TAlbumFlow::before(int32_t album) const {
    return album <= first_ || album > last_ ? last_ : album - 1;
}

RFlowStep TAlbumFlow::step(int32_t move) {
    // Cleared first, so an empty layout or an unknown move returns tiles -1 and zero distances.
    step_ = {};
    if (frontLefts_.empty() || backLefts_.empty() ||
        (move != albflow_next && move != albflow_previous))
        return step_;
    const bool next = move == albflow_next;
    step_.frontDistance = next ? -front_.pitch() : front_.pitch();
    step_.backDistance = next ? back_.pitch() : -back_.pitch();
    const int left = leftmost(frontLefts_);
    const int right = rightmost(frontLefts_);
    if (next) {
        step_.front = left;
        // The leaving tile goes one pitch right of the rightmost and gets the next album; after
        // the frames shift all by -pitch the row is on its old grid: -512 moves to 1072 and the
        // lefts again run -512 to 808.
        frontLefts_[left] = frontLefts_[right] + front_.pitch();
        albums_[left] = after(albums_[right]);
    } else {
        step_.front = right;
        frontLefts_[right] = frontLefts_[left] - front_.pitch();
        albums_[right] = before(albums_[left]);
    }
    const int backLeft = leftmost(backLefts_);
    const int backRight = rightmost(backLefts_);
    // The back tile is chosen by the sign of the distance, on the side opposite to the front
    // row's.
    if (step_.backDistance <= 0) {
        step_.back = backLeft;
        backLefts_[backLeft] = backLefts_[backRight] + back_.pitch();
    } else {
        step_.back = backRight;
        backLefts_[backRight] = backLefts_[backLeft] - back_.pitch();
    }
    // Taken after recycling, so the recycled tiles move in with the rest.
    frontStart_ = frontLefts_;
    backStart_ = backLefts_;
    return step_;
}

// Frames 1 to 4 move by a rounded fifth, the last one lands exactly: both rows stay on their
// grid however often they are leafed.
void TAlbumFlow::frame(int k) {
    if (frontStart_.size() != frontLefts_.size() || backStart_.size() != backLefts_.size())
        return;
    k = std::clamp(k, 1, kAlbflowFrames);
    auto place = [k](std::vector<int>& lefts, const std::vector<int>& start, int distance) {
        // Each frame is measured from the start, so rounding never adds up: -264 / 5 rounds to
        // -53, giving -53, -106, -159, -212, then exactly -264.
        const int offset =
            k == kAlbflowFrames ? distance : k * rounded(distance / double(kAlbflowFrames));
        for (size_t i = 0; i < lefts.size(); ++i)
            lefts[i] = start[i] + offset;
    };
    place(frontLefts_, frontStart_, step_.frontDistance);
    place(backLefts_, backStart_, step_.backDistance);
}

int TAlbumFlow::middle() const {
    int found = -1;
    for (size_t i = 0; i < frontLefts_.size(); ++i) {
        // Only the tile's side counts, not its spacing: with w 800 the tile at 16 ends at 256, the
        // one at 280 at 520, so 280 is the middle.
        if (frontLefts_[i] + front_.side > width_ / 2 &&
            (found < 0 || frontLefts_[i] < frontLefts_[static_cast<size_t>(found)]))
            found = static_cast<int>(i);
    }
    return found;
}

int32_t TAlbumFlow::middleAlbum() const {
    const int tile = middle();
    return tile < 0 ? -1 : albums_[static_cast<size_t>(tile)];
}

void TFlowKeys::press(TFlowKey key) {
    // Pressed stays set until the next tick(), so a press released before that read is still seen.
    at(key).down = true;
    at(key).pressed = true;
}

void TFlowKeys::release(TFlowKey key) {
    at(key).down = false;
}

void TFlowKeys::reset() {
    keys_.fill({});
}

bool TFlowKeys::newPress(TFlowKey key) const {
    return at(key).now && !at(key).before;
}

RFlowKeyTick TFlowKeys::tick() {
    for (RKeyState& key : keys_) {
        key.before = key.now;
        // Before takes the last read first, so newPress() is true only on the read where the key
        // rises.
        key.now = key.down || key.pressed;
        key.pressed = false;
    }
    RFlowKeyTick result;
    if (at(TFlowKey::left).now)
        result.move = albflow_previous;
    // Right is checked after Left, so holding both moves to the next album; a held arrow repeats
    // every tick while Enter and Escape fire once.
    if (at(TFlowKey::right).now)
        result.move = albflow_next;
    result.open = newPress(TFlowKey::enter);
    result.close = newPress(TFlowKey::escape);
    return result;
}

RFlowAlbum flowalbum(const TdynGrid& albums, int32_t row) {
    RFlowAlbum album;
    if (row < 0 || row >= albums.rowcount() || albums.colcount() <= kAlbenColFirstRow)
        return album;
    album.name = albums.getcell(kAlbenColName, row);
    album.count = albums.getcell(kAlbenColCount, row);
    const std::string cell = albums.getcell(kAlbenColFirstRow, row);
    int64_t index = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), index);
    // The whole cell must be a number: an empty cell, "12a" or " 12" leave indexRow empty.
    if (!cell.empty() && error == std::errc() && end == cell.data() + cell.size())
        album.indexRow = index;
    return album;
}

std::string flowtitlecount(const RFlowAlbum& album) {
    return album.count + std::string(albflowmsg::kTitel);
}

std::string flowhint(const RFlowAlbum& album) {
    return album.name + std::string(kMsgBreak) + flowtitlecount(album);
}

std::string flowfile(TDbDynGrid& index, int64_t row) {
    if (row < 0 || row >= index.rowcount())
        return {};
    return trim(index.getcell(kMiColPath, row));
}

TBytes embeddedcover(const std::string& file) {
    if (file.empty())
        return {};
    TAdvancedTag tag;
    if (!tag.loadfromfile(file, true) || tag.Covers().empty())
        return {};
    return tag.Covers().front().CoverStream;
}

std::string coverformat(const std::string& file) {
    // Compared upper-cased, so .jpeg and .Jpg both give JPG.
    const std::string ext = upperAscii(extractFileExt(file));
    if (ext == ".BMP")
        return "BMP";
    if (ext == ".JPG" || ext == ".JPEG")
        return "JPG";
    if (ext == ".PNG")
        return "PNG";
    return {};
}

std::string runningtitle(int32_t faderpos, const RFlowPlayer& player1, const RFlowPlayer& player2) {
    const bool second = faderpos <= 0;
    const RFlowPlayer& p = second ? player2 : player1;
    return p.title + " - " + timetext(p.position, true) +
           std::string(second ? albflowmsg::kPlayer2 : albflowmsg::kPlayer1);
}

bool albflowrange(int32_t first, int32_t last) {
    // Equal first and last is one album and passes; only a reversed range warns.
    if (last >= first)
        return true;
    dialogs().warning(albflowmsg::kAufruffehler);
    return false;
}

}  // namespace pk
