/*
 * Reads and writes the 128-byte ID3v1.1 block held in the last bytes of the files that
 * isSupported() accepts. loadfromfile() opens the file, applies the size rule and reads the last
 * block. Only when that block begins with "TAG" does it decode it with parseblock() into fTags.
 * savetofile() encodes fTags with buildblock(), and writeblock() either overwrites an existing
 * block in place or appends a new one. The kFields table drives both directions, and errors stay
 * in fError with a suffix naming the step.
 */
#include "media/tag_simple_unit.h"

#include <algorithm>

#include "media/filestream.h"
#include "media/filetype_unit.h"
#include "media/tag_messages.h"
#include "media/tag_toolbox_unit.h"
#include "media/textencoding_unit.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// A text field of the block: its byte offset, its width, and the RSimpleTags member it fills. One
// table serves both parseblock() and buildblock().
struct RField {
    int offset;
    int length;
    std::string RSimpleTags::*member;
};

// The text fields of the block; the comment is always 28 bytes (ID3v1.1).
constexpr RField kFields[] = {{3, 30, &RSimpleTags::Title},
                              {33, 30, &RSimpleTags::Artist},
                              {63, 30, &RSimpleTags::Album},
                              {93, 4, &RSimpleTags::Year},
                              {97, 28, &RSimpleTags::comment}};

// Files outside these lists have no simple tag; loading one succeeds with no tag as long as the
// file exists.
bool isSupported(const std::string& fileName) {
    return checkext(fileName, ext_mp3) || checkext(fileName, ext_mp2) ||
           checkext(fileName, ext_aiff) || checkext(fileName, ext_aacm4a);
}

bool startsWithTag(const TSimpleTag::RBlock& block) {
    // Only the three marker bytes are checked; the rest of the block is taken as it is.
    return block[0] == 'T' && block[1] == 'A' && block[2] == 'G';
}

// writeblock() treats an all-zero last block like a marked block, as a slot to overwrite.
bool allZero(const TSimpleTag::RBlock& block) {
    return std::all_of(block.begin(), block.end(), [](uint8_t b) { return b == 0; });
}

// Opens the file and checks the size rule; the size or -1 with the message in `error`.
int64_t openchecked(TFileStream& file, const std::string& fileName, bool forWriting,
                    std::string& error) {
    // A failed open gives -1 here, so the one check below covers both a failed open and a failed
    // size query.
    bool opened = forWriting ? file.openReadWrite(fileName) : file.openRead(fileName);
    int64_t size = opened ? file.size() : -1;
    if (size < 0) {
        error = file.error();
        return -1;
    }
    // Example: a 200-byte file is refused with "<name> <= 200 Bytes!", while a 201-byte file
    // passes.
    if (size < TSimpleTag::kMinFileSize) {
        error = fileName + std::string(tagmsg::kTooSmall);
        return -1;
    }
    return size;
}

bool readlastblock(TFileStream& file, int64_t size, TSimpleTag::RBlock& block) {
    // Reads exactly the last kBlockSize bytes; for a 1000-byte file it seeks to 872.
    return file.seek(size - TSimpleTag::kBlockSize) && file.readExact(block);
}

}  // namespace

RSimpleSupport TSimpleTag::tagsupport(const std::string& fileName) {
    // Reading and writing are offered for exactly the same files.
    bool yes = isSupported(fileName);
    return {yes, yes};
}

void TSimpleTag::cleanup() {
    fError.clear();
    fTags = RSimpleTags();
    fTagTyp = tt_unsupported;
    fTagVers = 0;
    fTagSize = 0;
    fTagPresent = false;
}

bool TSimpleTag::failMissing(const std::string& fileName) {
    fError = fileName + " " + std::string(tagmsg::kSimpleNotFound);
    return false;
}

RSimpleTags TSimpleTag::parseblock(const RBlock& block) {
    RSimpleTags tags;
    for (const RField& field : kFields) {
        // Each field is decoded over its fixed width with kCpDetect, then trimmed.
        tags.*field.member = trim(decoderange(block, field.offset, field.length, kCpDetect));
    }
    // Byte 126 is the ID3v1.1 track number and is always turned into text, so a block without a
    // track gives "0".
    tags.Track = std::to_string(block[126]);
    // Genre bytes at or above kGenreCount leave genre empty instead of indexing past the list.
    if (block[127] < kGenreCount)
        tags.genre = std::string(genrelist()[block[127]]);
    return tags;
}

bool TSimpleTag::loadfromfile(const std::string& fileName) {
    cleanup();
    // For an unsupported file: true when it exists, otherwise false with the not-found message;
    // the kind stays tt_unsupported.
    if (!isSupported(fileName))
        return fileexists(fileName) || failMissing(fileName);
    // Kind, version and size are set before reading, so after a successful load they describe the
    // ID3v1 slot even when no block is found.
    fTagTyp = tt_id3v1;
    fTagVers = 1;
    fTagSize = kBlockSize;
    TFileStream file;
    RBlock block{};
    int64_t size = openchecked(file, fileName, false, fError);
    // The open itself tells a missing file; no separate look-up by name first.
    if (size < 0 && !file.isOpen() && !fileexists(fileName)) {
        cleanup();
        return failMissing(fileName);
    }
    // Other failures keep openchecked()'s message, or the stream's message when the read failed,
    // and add the load suffix.
    if (size < 0 || !readlastblock(file, size, block)) {
        if (size >= 0)
            fError = file.error();
        fError += tagmsg::kSuffixLoadV1;
        return false;
    }
    // No "TAG" marker: a successful load with tagPresent false and empty fields.
    if (!startsWithTag(block))
        return true;
    fTagPresent = true;
    fTags = parseblock(block);
    return true;
}

uint8_t TSimpleTag::trackbyte(const std::string& track) {
    // Only the leading digits count, and the first other character ends the scan: "12/15" gives 12
    // and "abc" gives 0. "300" gives 0 because the running value passes 255 at the third digit.
    std::string text = trim(track);
    int number = 0;
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = number * 10 + (text[i] - '0');
        if (number > 255)
            return 0;
    }
    return uint8_t(number);
}

uint8_t TSimpleTag::genrebyte(const std::string& genre) {
    std::string text = trim(genre);
    // An empty genre gives byte 0, while a text that matches no entry gives kNoGenre.
    if (text.empty())
        return 0;
    uint8_t result = kNoGenre;
    // Both sides are trimmed and compared with equalsSystemCi(). The whole list is scanned and a
    // later match replaces an earlier one, so with duplicate names the highest index wins.
    for (int i = 0; i < kGenreCount; ++i) {
        if (equalsSystemCi(trim(genrelist()[size_t(i)]), text))
            result = uint8_t(i);
    }
    return result;
}

TSimpleTag::RBlock TSimpleTag::buildblock(const RSimpleTags& tags) {
    // Starts from zeros, so any byte that texttobuf() leaves untouched stays zero.
    RBlock block{};
    block[0] = 'T';
    block[1] = 'A';
    block[2] = 'G';
    for (const RField& field : kFields) {
        int64_t pos = field.offset;
        // pos is a separate local variable for each field, and field.length is passed as the
        // width.
        texttobuf(tags.*field.member, block, pos, field.length, 0);
    }
    // Byte 125 stays zero, the ID3v1.1 sign that byte 126 holds a track number.
    block[125] = 0;
    block[126] = trackbyte(tags.Track);
    block[127] = genrebyte(tags.genre);
    return block;
}

bool TSimpleTag::writeblock(const std::string& fileName) {
    TFileStream file;
    RBlock last{};
    int64_t size = openchecked(file, fileName, true, fError);
    if (size < 0)
        return fError += tagmsg::kSuffixSave, false;
    if (!readlastblock(file, size, last))
        return fError = file.error() + std::string(tagmsg::kSuffixSave), false;
    // Example: a 5000-byte file whose last block starts with "TAG" at 4872 is written at 4872.
    // Without a tag it is written at 5000 and the file grows to 5128 bytes.
    int64_t position = startsWithTag(last) || allZero(last) ? size - kBlockSize : size;
    RBlock block = buildblock(fTags);
    if (!file.seek(position) || !file.writeAll(block)) {
        fError = file.error() + std::string(tagmsg::kSuffixSave);
        return false;
    }
    return true;
}

bool TSimpleTag::savetofile(const std::string& fileName) {
    fError.clear();
    if (!fileexists(fileName))
        return failMissing(fileName);
    // The owner write bit is set before the support check, so an unsupported file returns false
    // with fError empty.
    clearreadonly(fileName);
    if (!isSupported(fileName))
        return false;
    return writeblock(fileName);
}

bool TSimpleTag::kill(const std::string& fileName) {
    fError.clear();
    if (!fileexists(fileName))
        return failMissing(fileName);
    clearreadonly(fileName);
    if (!isSupported(fileName))
        return false;
    // cleanup() empties fTags, so the save writes "TAG", zero text, track 0 and genre 0 wherever
    // writeblock() places the block. It also resets kind and presence.
    cleanup();
    return savetofile(fileName);
}

}  // namespace pk
