// ID3v2: the input is the whole file; it is loaded with binary frames, written back as ID3v2.3
// (UTF-16 when the last byte is odd) and loaded again, which must give the model the write
// was asked to store, less what the written encodings cannot hold.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/id3v2/scratch_file.h"
#include "fuzz/id3v2/tag_model.h"
#include "media/id3v2/id3v2_mapping.h"
#include "media/id3v2/id3v2_private.h"
#include "media/id3v2/tag_advanced_id3_unit.h"
#include "media/textencoding_unit.h"
#include "platform/textdecode.h"
#include "platform/textrules.h"

namespace {

std::string_view view(const pk::TBytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A text written without Unicode gives back what the ANSI code page holds of it, unless those
// bytes begin like a byte-order mark: then it was written as UTF-16 and comes back whole.
std::string throughAnsi(const std::string& text) {
    const pk::TBytes bytes = pk::encodetext(pk::trim(text), pk::kCpAnsi, false);
    return pk::leadingMark(view(bytes)) ? pk::trim(text)
                                        : pk::trim(pk::decodetext(bytes, pk::kCpAnsi));
}

// A URL frame has no encoding byte: its single bytes read back by their byte-order mark, if
// they begin like one.
std::string throughUrlFrame(const std::string& url) {
    const pk::TBytes bytes = pk::encodetext(pk::trim(url), pk::kCpAnsi, false);
    return pk::trim(pk::decodetext(bytes, pk::kCpDetect));
}

// Rating and groups as the private frame written for them gives them back (its text is kept
// to the low bytes of its UTF-16 units).
void throughPrivateFrame(pk::RAdvancedTags& tags) {
    const bool rated = tags.v_rating >= 1 && tags.v_rating <= 5;
    if (!rated && tags.v_groups.empty()) {
        tags.v_rating = 0;
        return;
    }
    pk::id3v2::Frame frame;
    frame.id = "PRIV";
    const pk::TBytes content = pk::id3v2::composePrivateFrame(tags);
    frame.content.assign(content.begin(), content.end());
    frame.size = static_cast<uint32_t>(content.size());
    pk::RAdvancedTags back;
    pk::id3v2::mapPrivateFrame(pk::id3v2::frameText(frame, 0), back);
    tags.v_rating = back.v_rating;
    tags.v_groups = back.v_groups;
}

// Pictures as the write lays them out: none without MIME type or data, and no description,
// so one whose frame then holds fewer than 100 bytes is no picture to the reader but a kept
// frame (ahead of the other kept frames, as the pictures are written first).
void throughPictureFrames(pkfuzz::RTagModel& model) {
    std::vector<pkfuzz::RPicture> pictures;
    std::vector<pkfuzz::RRawFrame> raws;
    for (const pkfuzz::RPicture& p : model.pictures) {
        if (p.mime.empty() || p.bytes.empty()) {
            continue;
        }
        pk::TBytes content{0};
        const pk::TBytes mime = pk::lowbytes(p.mime);
        content.insert(content.end(), mime.begin(), mime.end());
        content.insert(content.end(), {0, p.type, 0});
        content.insert(content.end(), p.bytes.begin(), p.bytes.end());
        if (content.size() < 100) {
            raws.push_back({"APIC", {0, 0}, content});
        } else {
            pictures.push_back(p);
        }
    }
    raws.insert(raws.end(), model.raws.begin(), model.raws.end());
    model.pictures = std::move(pictures);
    model.raws = std::move(raws);
}

pkfuzz::RTagModel expectedAfterWrite(pkfuzz::RTagModel model, bool unicode) {
    pk::RAdvancedTags& t = model.tags;
    for (std::string* field :
         {&t.Track, &t.Title, &t.Artist, &t.Album, &t.Year, &t.genre, &t.comment, &t.orgartist,
          &t.composer, &t.copyright, &t.encoder, &t.bpm}) {
        *field = unicode ? pk::trim(*field) : throughAnsi(*field);
    }
    t.url = throughUrlFrame(t.url);
    t.genre = pk::id3v2::simplifyGenre(t.genre);
    throughPrivateFrame(t);
    throughPictureFrames(model);
    return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = pkfuzz::scratchFile(".mp3");
    static pk::TAdvancedDatahandler handler;
    pkfuzz::writeScratch(file, data, size);
    pk::TAdvancedID3 id3(handler);
    pkfuzz::clearTags(handler);
    if (id3.loadfromfile_id3v2(file, pk::tt_id3v2, true)) {
        const bool unicode = size > 0 && (data[size - 1] & 1) != 0;
        const pkfuzz::RTagModel expected = expectedAfterWrite(pkfuzz::tagModel(handler), unicode);
        if (id3.savetofile_id3v2(file, false, {}, unicode)) {
            pkfuzz::clearTags(handler);
            if (id3.loadfromfile_id3v2(file, pk::tt_id3v2, true)) {
                pkfuzz::check(pkfuzz::tagModel(handler) == expected);
            } else {
                pkfuzz::check(pkfuzz::tooSmallToLoad(file));
            }
        }
    }
    ::unlink(file.c_str());
    return 0;
}
