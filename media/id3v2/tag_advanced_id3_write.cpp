// Building an ID3v2.3 tag from the rich tag model and rewriting the file with it.
#include <algorithm>
#include <span>

#include "media/id3v2/id3v2_bytes.h"
#include "media/id3v2/id3v2_frames.h"
#include "media/id3v2/id3v2_language.h"
#include "media/id3v2/id3v2_mapping.h"
#include "media/id3v2/id3v2_messages.h"
#include "media/id3v2/id3v2_private.h"
#include "media/id3v2/id3v2_tagfile.h"
#include "media/id3v2/id3v2_tagwriter.h"
#include "media/id3v2/tag_advanced_id3_unit.h"
#include "media/id3v2/tagwrite_helpers.h"
#include "platform/textdecode.h"

namespace pk {

namespace {

using namespace id3v2;

constexpr uint8_t kNoFlags[2] = {0, 0};
// Owner text of the POPM frame, followed by a zero byte and the rating byte.
constexpr std::string_view kPopmOwner = "Windows Media Player 9 Series";

std::string_view view(const TBytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Frames of one model in the order the tag holds them.
class FrameBuilder {
  public:
    // Every add goes through the one TagWriter. Frames therefore land in call order, and a failing
    // frame's message lands in the shared error string.
    FrameBuilder(TagWriter& writer, bool unicode, std::string& error)
        : writer_(writer), unicode_(unicode), error_(error) {}

    bool add(std::string_view id, std::string_view content, const uint8_t flags[2] = kNoFlags) {
        return writer_.addFrame(id, flags, content, error_);
    }
    // The encoding byte and the text's bytes. Single-byte text that begins like a byte-order
    // mark would read back as UTF-16 or UTF-8, so such a text is written as UTF-16 instead.
    std::string encoded(const std::string& text) const {
        if (!unicode_) {
            const TBytes ansi = encodetext(text, kCpAnsi, false);
            if (!leadingMark(view(ansi))) {
                return '\x00' + std::string(view(ansi));
            }
        }
        return '\x01' + std::string(view(encodetext(text, kCpUtf16LE, true)));
    }

    // An empty value writes no frame and still counts as success, so the && chains go on.
    bool text(std::string_view id, const std::string& value) {
        return value.empty() || add(id, encoded(value));
    }
    // URLs are Latin-1 by definition, whatever the texts' encoding.
    bool url(const std::string& value) {
        // WOAR holds the URL bytes with no encoding byte in front.
        return value.empty() || add("WOAR", view(encodetext(value, kCpAnsi, false)));
    }
    bool comment(const std::string& value) {
        if (value.empty()) {
            return true;
        }
        // An empty description: one zero byte, or for UTF-16 a byte-order mark and two.
        const std::string text = encoded(value);
        const std::string description =
            text[0] == '\x01' ? std::string("\xFF\xFE\0\0", 4) : std::string(1, '\0');
        // Content is the encoding byte, 3 language bytes, the empty description, and then the text
        // without its own leading encoding byte.
        return add("COMM", text[0] + commlanguage().substr(0, 3) + description + text.substr(1));
    }

  private:
    TagWriter& writer_;
    bool unicode_;
    std::string& error_;
};

// The order of this chain is the order of the frames in the tag. It stops at the first frame that
// does not fit.
bool addTextFrames(FrameBuilder& b, const RAdvancedTags& t) {
    return b.text("TIT2", t.Title) && b.text("TPE1", t.Artist) && b.text("TALB", t.Album) &&
           b.text("TYER", t.Year) && b.text("TCON", t.genre) && b.text("TRCK", t.Track) &&
           b.text("TOPE", t.orgartist) && b.text("TCOM", t.composer) && b.url(t.url) &&
           b.comment(t.comment) && b.text("TCOP", t.copyright) && b.text("TENC", t.encoder) &&
           b.text("TBPM", t.bpm);
}

bool addOwnFrames(FrameBuilder& b, const RAdvancedTags& t) {
    const bool rated = t.v_rating >= 1 && t.v_rating <= 5;
    // PRIV is written when there is a rating 1..5 or any groups. With groups only, the
    // out-of-range rating goes into the text as it stands, for example "0".
    if ((rated || !t.v_groups.empty()) && !b.add("PRIV", view(composePrivateFrame(t)))) {
        return false;
    }
    if (rated) {
        std::string popm(kPopmOwner);
        popm.push_back('\0');
        popm.push_back(static_cast<char>(ratingToPopm(t.v_rating)));
        if (!b.add("POPM", popm)) {
            return false;
        }
    }
    if (t.v_synchpos > 0) {
        // The content is a format byte followed by the position as 4 big-endian bytes. A position
        // of 0 or less writes no frame.
        std::string poss(1, '\x02');
        appendBigEndian(poss, static_cast<uint32_t>(t.v_synchpos));
        return b.add("POSS", poss);
    }
    return true;
}

bool addPictures(FrameBuilder& b, const RCovers& covers) {
    for (const RCover& cover : covers) {
        // Covers lacking a MIME type or data are skipped, not refused.
        if (cover.CoverMime.empty() || cover.CoverStream.empty()) {
            continue;
        }
        // The content is encoding byte 0, the MIME type and a zero, the picture type, an empty
        // description as one zero byte, and then the picture bytes.
        std::string apic(1, '\0');
        apic += view(lowbytes(cover.CoverMime));
        apic.push_back('\0');
        apic.push_back(static_cast<char>(cover.CoverType));
        apic.push_back('\0');
        apic += view(cover.CoverStream);
        if (!b.add("APIC", apic)) {
            return false;
        }
    }
    return true;
}

bool addRawFrames(FrameBuilder& b, const RAdvancedRawTags& raws) {
    for (const RAdvancedRawTag& raw : raws) {
        if (raw.frametype != tt_id3v2) {
            continue;
        }
        // Missing flag bytes default to 0. The raw bytes are written unchanged, so the encoding
        // byte stored in them stays in place.
        const uint8_t flags[2] = {raw.frameflags.size() > 0 ? raw.frameflags[0] : uint8_t{0},
                                  raw.frameflags.size() > 1 ? raw.frameflags[1] : uint8_t{0}};
        if (!b.add(view(lowbytes(raw.framename)), view(raw.framewertraw), flags)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int64_t TAdvancedID3::createtagbuf(bool writeunicode) {
    TAdvancedDatahandler& data = fDataHandler;
    // Trimming works on data.Tags itself, so the model keeps the trimmed values after the build.
    std::fill(data.bufRW.begin(), data.bufRW.end(), uint8_t{0});
    trimtextfields(data.Tags);
    TagWriter writer(data.bufRW.data(), data.bufRW.size());
    std::string error;
    FrameBuilder builder(writer, writeunicode, error);
    const bool ok = addTextFrames(builder, data.Tags) && addOwnFrames(builder, data.Tags) &&
                    addPictures(builder, data.fCovers) && addRawFrames(builder, data.fMoreTags);
    if (!ok) {
        data.error = error + std::string(id3msg::kSuffixBuild);
        return -1;
    }
    // finish returns 0 when every field was empty and no frame was added; otherwise it returns the
    // size including header and padding.
    return static_cast<int64_t>(writer.finish());
}

}  // namespace pk
