/*
 * Maps Vorbis comment names to fields of RAdvancedTags through one table of member pointers, used
 * for reading and writing. takeComments parses a block, writes mapped values into the model and
 * keeps every other comment as a tt_vorbis raw frame holding its original bytes. commentEntries
 * rebuilds NAME=value entries from the non-empty fields in table order and then appends the kept
 * raw frames unchanged, giving the list that composeCommentBlock turns into a block.
 */
#include "media/vorbis/vorbis_mapping.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace pk::vorbis {

namespace {

struct Name {
    std::string_view name;
    std::string RAdvancedTags::*field;
};

// Reading: every name; writing: the same order without ENCODED_USING.
constexpr std::array<Name, 14> kNames{{
    {"TITLE", &RAdvancedTags::Title},
    {"ARTIST", &RAdvancedTags::Artist},
    {"ALBUM", &RAdvancedTags::Album},
    {"TRACKNUMBER", &RAdvancedTags::Track},
    {"GENRE", &RAdvancedTags::genre},
    {"DATE", &RAdvancedTags::Year},
    {"COPYRIGHT", &RAdvancedTags::copyright},
    {"PERFORMER", &RAdvancedTags::orgartist},
    {"ORGANIZATION", &RAdvancedTags::composer},
    {"COMMENT", &RAdvancedTags::comment},
    {"BPM", &RAdvancedTags::bpm},
    {"ENCODER", &RAdvancedTags::encoder},
    {"ENCODED_USING", &RAdvancedTags::encoder},
    {"COMPOSER", &RAdvancedTags::composer},
}};

}  // namespace

bool mapComment(const Comment& comment, RAdvancedTags& tags) {
    for (const Name& entry : kNames) {
        if (entry.name == comment.name) {
            // Each comment overwrites the field, so when a block holds TITLE twice the later value
            // wins; ORGANIZATION and COMPOSER both land in composer.
            tags.*entry.field = comment.value;
            return true;
        }
    }
    return false;
}

RAdvancedRawTag rawComment(const Comment& comment) {
    RAdvancedRawTag raw;
    raw.frametype = tt_vorbis;
    raw.framename = comment.name;
    raw.framewertraw.assign(comment.raw.begin(), comment.raw.end());
    raw.framewertString = comment.value;
    raw.DebugFrameLen = static_cast<int32_t>(comment.raw.size());
    return raw;
}

void takeComments(TAdvancedDatahandler& data, std::string_view block) {
    const CommentBlock comments = parseCommentBlock(block);
    for (const Comment& comment : comments.comments) {
        if (!mapComment(comment, data.Tags)) {
            data.fMoreTags.push_back(rawComment(comment));
        }
    }
    // Adds the bytes read, capped at INT32_MAX: tagSize 100 plus a block whose entries total 50
    // gives 150.
    data.tagSize = static_cast<int32_t>(std::min<int64_t>(data.tagSize + comments.size, INT32_MAX));
}

std::vector<std::string> commentEntries(const RAdvancedTags& tags, const RAdvancedRawTags& raws) {
    std::vector<std::string> entries;
    for (const Name& entry : kNames) {
        const std::string& value = tags.*entry.field;
        // ENCODED_USING is skipped so the encoder is written once, as ENCODER; composer has no
        // such skip and is written under both ORGANIZATION and COMPOSER.
        if (entry.name != "ENCODED_USING" && !value.empty()) {
            entries.push_back(std::string(entry.name) + "=" + value);
        }
    }
    // Only comments kept from a Vorbis comment block go back into one.
    for (const RAdvancedRawTag& raw : raws) {
        // Raw frames of other tag types, and any with no stored bytes, are left out; the rest go
        // back byte for byte, with their original name case.
        if (raw.frametype == tt_vorbis && !raw.framewertraw.empty()) {
            entries.emplace_back(raw.framewertraw.begin(), raw.framewertraw.end());
        }
    }
    return entries;
}

}  // namespace pk::vorbis
