/*
 * Holds the fixed table of tag families and finds the family for a file name. tagfamilyof() walks
 * the rows in table order and tests each row's extension lists with checkext(). The first row with
 * a matching list wins. tagfamilies() exposes the whole table.
 */
#include "media/tag_families.h"

#include "media/filetype_unit.h"
#include "media/tag_formats.h"

namespace pk {

namespace {

// Read-only row: only supportread is set, and the write, cover and rating flags stay false.
constexpr RTagSupport kReadOnly{.supportread = true};

// clang-format off
constexpr std::array<RTagFamily, 6> kFamilies{{
    {"MPEG", {&ext_mp3, &ext_mp2, &ext_aacm4a}, createTagID3, tt_id3v2, {true, true, true, true}},
    {"WMA", {&ext_wma, &ext_wmv}, createTagWMA, tt_wma, {true, true, false, true}},
    {"Ogg", {&ext_ogg}, createTagVorbis, tt_vorbis, kReadOnly},
    {"MIDI", {&ext_mid}, createTagMIDI, tt_midi, kReadOnly},
    {"WAV", {&ext_wav}, createTagWav, tt_wav, kReadOnly},
    {"FLAC", {&ext_flac}, createTagVorbis, tt_flac, {true, true, true, false}},
}};
// clang-format on

bool serves(const RTagFamily& family, std::string_view fileName) {
    // Slots left nullptr are skipped, so a row may name fewer than three lists.
    for (const std::string* list : family.lists) {
        if (list != nullptr && checkext(fileName, *list))
            return true;
    }
    return false;
}

}  // namespace

std::span<const RTagFamily> tagfamilies() {
    return kFamilies;
}

const RTagFamily* tagfamilyof(std::string_view fileName) {
    for (const RTagFamily& family : kFamilies) {
        if (serves(family, fileName))
            return &family;
    }
    return nullptr;
}

}  // namespace pk
