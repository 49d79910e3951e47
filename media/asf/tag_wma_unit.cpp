/*
 * Maps the attributes of an ASF file to the RAdvancedTags model and writes the model back, through
 * an AsfMetadataEditor that is opened for each load or save and closed afterwards. Loading hands
 * each attribute, in file order, to mapAttribute, which fills a table field, the track or a
 * rating, and otherwise keeps the attribute as a raw extra tag. Saving edits the open file's
 * attributes in three steps (the table texts with the private RATING, the track number, the shared
 * rating) and then flushes. Attributes of any other name are not touched by the save. kTextFields
 * drives both directions, and each entry's index doubles as a bit in the load's primarySeen mask.
 */
#include "media/asf/tag_wma_unit.h"

#include "media/asf/asf_bytes.h"
#include "media/asf/asf_text.h"
#include "media/asf/tag_wma_values.h"
#include "media/asf/wma_messages.h"
#include "media/tag_formats.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// The text attributes in write order: the name looked up (letter case ignored), the spelling a
// new attribute gets, the model field, and a second name that is only read.
struct WmaTextField {
    std::string_view name;
    std::string_view spelling;
    std::string RAdvancedTags::*field;
    std::string_view alias;
};

// Each entry's index is the bit mapAttribute sets in primarySeen, so the table must stay under 32
// entries; it has twelve.
constexpr WmaTextField kTextFields[] = {
    {"AUTHOR", "Author", &RAdvancedTags::Artist, {}},
    {"TITLE", "Title", &RAdvancedTags::Title, {}},
    {"WM/GENRE", "WM/Genre", &RAdvancedTags::genre, {}},
    {"COPYRIGHT", "Copyright", &RAdvancedTags::copyright, "WM/PUBLISHER"},
    {"WM/COMPOSER", "WM/Composer", &RAdvancedTags::composer, {}},
    {"DESCRIPTION", "Description", &RAdvancedTags::comment, {}},
    {"WM/AUTHORURL", "WM/AuthorURL", &RAdvancedTags::url, {}},
    {"WM/BEATSPERMINUTE", "WM/BeatsPerMinute", &RAdvancedTags::bpm, "WM/BPM"},
    {"WM/ENCODEDBY", "WM/EncodedBy", &RAdvancedTags::encoder, {}},
    {"WM/ORIGINAlARTIST", "WM/OriginalArtist", &RAdvancedTags::orgartist, {}},
    {"WM/ALBUMTITLE", "WM/AlbumTitle", &RAdvancedTags::Album, {}},
    {"WM/YEAR", "WM/Year", &RAdvancedTags::Year, {}},
};

// Names handled outside the table: the upper-case name looked up, and the spelling a newly added
// attribute gets.
constexpr std::string_view kRating = "RATING";
constexpr std::string_view kRatingSpelling = "Rating";
constexpr std::string_view kTrack = "WM/TRACKNUMBER";
constexpr std::string_view kTrackSpelling = "WM/TrackNumber";
constexpr std::string_view kShared = "WM/SHAREDUSERRATING";
constexpr std::string_view kSharedSpelling = "WM/SharedUserRating";

bool sameName(std::string_view a, std::string_view b) {
    // Both sides are upper-cased, so table names and file names match whatever their letter case.
    return upperAscii(a) == upperAscii(b);
}

std::string formatName(std::string_view pattern, const std::string& fileName) {
    std::string text(pattern);
    // Replaces the first "%s"; the pattern must contain one, since std::string::replace throws
    // std::out_of_range for npos. Both message patterns used here do.
    text.replace(text.find("%s"), 2, fileName);
    return text;
}

std::string dwordBytes(uint32_t value) {
    std::string bytes;
    // The four value bytes of a DWORD attribute.
    asf::putU32(bytes, value);
    return bytes;
}

}  // namespace

TAdvancedWMA::TAdvancedWMA(TAdvancedDatahandler& dataHandler) : TAdvancedTagFormat(dataHandler) {}

TAdvancedWMA::~TAdvancedWMA() {
    // Closes the editor also when the object goes away.
    fWMMetadataEditor.close();
}

bool TAdvancedWMA::load(const std::string& fileName, RTagtyp tagtyp_, bool) {
    // readbinaryobjects is not used.
    return loadfromfile_wma(fileName, tagtyp_);
}

bool TAdvancedWMA::save(const std::string& fileName, bool keintag, RTagtyp,
                        const PcbTagUserProcess& userprocesspointer, bool) {
    // The tag type and writeunicode are not used; texts are always written as UTF-16 unicode
    // attributes.
    return savetofile_wma(fileName, keintag, userprocesspointer);
}

bool TAdvancedWMA::openFailed(const std::string& fileName, std::string_view suffix) {
    // The message names the file and ends with the load or save suffix, replacing any earlier
    // error.
    fDataHandler.error = formatName(wma_messages::kOpenFailed, fileName) + std::string(suffix);
    return false;
}

bool TAdvancedWMA::loadfromfile_wma(const std::string& fileName, RTagtyp tagtyp_) {
    // The handler is reset before open, so a failed open reports tagPresent false with zero
    // version and size.
    fDataHandler.error.clear();
    fDataHandler.tagTyp = tagtyp_;
    fDataHandler.tagVers = 0;
    fDataHandler.tagSize = 0;
    fDataHandler.tagPresent = false;
    if (!fWMMetadataEditor.open(fileName))
        return openFailed(fileName, wma_messages::kLoadSuffix);
    // An opened file counts as having a tag even when it has no attributes.
    fDataHandler.tagPresent = true;
    // Bit i records that table field i was seen under its own name during this load.
    uint32_t primarySeen = 0;
    for (size_t i = 0; i < fWMMetadataEditor.attributeCount(); ++i) {
        mapAttribute(fWMMetadataEditor.attribute(i), primarySeen);
    }
    fWMMetadataEditor.close();
    return true;
}

// A second name ("read also") fills its field only when the file has no attribute of the
// field's own name, so the attribute we write always wins on the next load.
void TAdvancedWMA::mapAttribute(const asf::AsfAttribute& attribute, uint32_t& primarySeen) {
    // Attributes with an empty name or value are skipped, so they never clear a field.
    if (attribute.name.empty() || attribute.value.empty())
        return;
    // The upper-case name also selects the number formatting in valueText (BITRATE, FILESIZE,
    // DURATION).
    std::string name = upperAscii(attribute.name);
    std::string text = wma::valueText(attribute, name);
    RAdvancedTags& tags = fDataHandler.Tags;
    for (size_t i = 0; i < std::size(kTextFields); ++i) {
        const WmaTextField& f = kTextFields[i];
        if (sameName(name, f.name)) {
            tags.*f.field = text;
            primarySeen |= 1u << i;
            return;
        }
        // name is already upper case and the aliases are written in upper case, so a plain
        // comparison suffices.
        if (!f.alias.empty() && name == f.alias) {
            if ((primarySeen & (1u << i)) == 0)
                tags.*f.field = text;
            return;
        }
    }
    // The track is kept as text, so forms such as "3/12" survive a load.
    if (name == kTrack) {
        tags.Track = text;
    } else if (name == kShared) {
        // A shared value outside the five known ones leaves the rating unchanged.
        tags.v_rating = wma::ratingFromShared(text).value_or(tags.v_rating);
    } else if (name == kRating) {
        // Both this and WM/SharedUserRating can set the rating; whichever comes later in the file
        // wins.
        wma::parsePrivateRating(text, tags.v_rating, tags.v_groups);
    } else {
        // Every other attribute is kept as a raw tt_wma tag under its upper-case name, with its
        // display text.
        RAdvancedRawTag raw;
        raw.frametype = tt_wma;
        raw.framename = name;
        raw.framewertString = text;
        fDataHandler.fMoreTags.push_back(std::move(raw));
    }
}

bool TAdvancedWMA::savetofile_wma(const std::string& fileName, bool,
                                  const PcbTagUserProcess& userprocesspointer) {
    // Cleared first so that any message left afterwards belongs to this save.
    fDataHandler.error.clear();
    if (!fWMMetadataEditor.open(fileName))
        return openFailed(fileName, wma_messages::kSaveSuffix);
    // The && stops at the first failing step, so later steps are not attempted.
    bool edited = writeTexts() && writeTrack() && writeSharedRating();
    if (!edited)
        fDataHandler.error = std::string(wma_messages::kEditFailed);
    // Changes made before a failed step are written all the same.
    bool flushed = fWMMetadataEditor.flush(fDataHandler.bufRW, userprocesspointer);
    // A flush failure is reported only when editing succeeded, so the edit message is not
    // overwritten; either message gets the save suffix.
    if (edited && !flushed) {
        fDataHandler.error =
            formatName(wma_messages::kWriteFailed, fileName) + " " + fWMMetadataEditor.error();
    }
    fWMMetadataEditor.close();
    if (edited && flushed)
        return true;
    fDataHandler.error += std::string(wma_messages::kSaveSuffix);
    return false;
}

bool TAdvancedWMA::writeTexts() {
    const RAdvancedTags& tags = fDataHandler.Tags;
    // Every table field is written, empty or not, so clearing a model field removes its attribute.
    for (const WmaTextField& f : kTextFields) {
        if (!writeText(f.name, f.spelling, tags.*f.field))
            return false;
        // A cleared field must not come back from its second name on the next load.
        if ((tags.*f.field).empty() && !f.alias.empty() && !removeAll(f.alias))
            return false;
    }
    // privateRating always starts with the owner word, so RATING is never empty and is always
    // written.
    return writeText(kRating, kRatingSpelling, wma::privateRating(tags.v_rating, tags.v_groups));
}

// An existing attribute keeps its place and spelling; a new one gets the usual spelling.
bool TAdvancedWMA::writeText(std::string_view name, std::string_view spelling,
                             const std::string& value) {
    // Duplicates go first, so indexOf then finds the only remaining attribute of that name.
    if (!removeDuplicates(name))
        return false;
    std::optional<size_t> index = fWMMetadataEditor.indexOf(name);
    if (index) {
        // An empty value removes the existing attribute; a non-empty one replaces its type and
        // bytes, the value encoded with its terminator.
        return value.empty()
                   ? fWMMetadataEditor.remove(*index)
                   : fWMMetadataEditor.modify(*index, asf::asf_unicode, asf::encodeText(value));
    }
    // No attribute and no value leave nothing to do, which counts as success.
    return value.empty() ||
           fWMMetadataEditor.add(spelling, asf::asf_unicode, asf::encodeText(value));
}

bool TAdvancedWMA::writeTrack() {
    const std::string& track = fDataHandler.Tags.Track;
    // Examples: "" removes every track attribute, "7" or "007" writes DWORD 7, "0" removes them as
    // well, and "3/12" changes nothing.
    if (track.empty())
        return removeAll(kTrack);
    std::optional<uint32_t> number = wma::wholeNumber(track);
    if (!number)
        return true;  // "3/12" and the like leave the attribute as it was
    if (*number == 0)
        return removeAll(kTrack);
    return writeDword(kTrack, kTrackSpelling, *number);
}

bool TAdvancedWMA::writeSharedRating() {
    std::optional<uint32_t> shared = wma::sharedFromRating(fDataHandler.Tags.v_rating);
    // Ratings outside 1 to 5 have no shared value, so every WM/SharedUserRating attribute is
    // removed.
    return shared ? writeDword(kShared, kSharedSpelling, *shared) : removeAll(kShared);
}

bool TAdvancedWMA::writeDword(std::string_view name, std::string_view spelling, uint32_t value) {
    // Unlike writeText there is no empty case: the DWORD is always written, in place when the name
    // exists.
    if (!removeDuplicates(name))
        return false;
    std::optional<size_t> index = fWMMetadataEditor.indexOf(name);
    return index ? fWMMetadataEditor.modify(*index, asf::asf_dword, dwordBytes(value))
                 : fWMMetadataEditor.add(spelling, asf::asf_dword, dwordBytes(value));
}

bool TAdvancedWMA::removeAll(std::string_view name) {
    // indexOf is asked again after each removal, because removing shifts the indices of later
    // attributes; a failed removal ends the loop with false.
    while (std::optional<size_t> index = fWMMetadataEditor.indexOf(name)) {
        if (!fWMMetadataEditor.remove(*index))
            return false;
    }
    return true;
}

// Files often hold one name twice (ffmpeg writes Title both as a Content Description field and
// as an extended attribute); the load takes the last, so only the first may stay when we write.
bool TAdvancedWMA::removeDuplicates(std::string_view name) {
    std::optional<size_t> first = fWMMetadataEditor.indexOf(name);
    if (!first)
        return true;
    // Walks from the last attribute down to first + 1, so removing at i never shifts an index
    // still to be visited; the attribute at first stays.
    for (size_t i = fWMMetadataEditor.attributeCount(); i-- > *first + 1;) {
        if (sameName(fWMMetadataEditor.attribute(i).name, name) && !fWMMetadataEditor.remove(i)) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<TAdvancedTagFormat> createTagWMA(TAdvancedDatahandler& dataHandler) {
    // Hands the format to the caller as its base type.
    return std::make_unique<TAdvancedWMA>(dataHandler);
}

}  // namespace pk
