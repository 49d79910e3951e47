// Vorbis comments of Ogg Vorbis files read here; FLAC files go to media/flac/flac_tag.h.
#include "media/vorbis/tag_advanced_vorbis_unit.h"

#include <algorithm>
#include <istream>

#include "media/flac/flac_tag.h"
#include "media/tag_formats.h"
#include "media/vorbis/ogg_pages.h"
#include "media/vorbis/vorbis_mapping.h"
#include "media/vorbis/vorbis_messages.h"

namespace pk {

namespace {

// Files of 512 bytes or fewer are rejected before any parsing.
constexpr int64_t kMinFileSize = 512;

constexpr std::string_view kVorbisIdent("\x01vorbis", 7);
constexpr std::string_view kVorbisComment("\x03vorbis", 7);

}  // namespace

// The last argument is not used.
bool TAdvancedVORBIS::load(const std::string& fileName, RTagtyp tagtyp_, bool) {
    return loadfromfile_vorbis(fileName, tagtyp_);
}

bool TAdvancedVORBIS::save(const std::string& fileName, bool keintag, RTagtyp tagtyp_,
                           const PcbTagUserProcess& userprocesspointer, bool) {
    return savetofile_vorbis(fileName, keintag, tagtyp_, userprocesspointer);
}

// State is reset before the file is opened, so a failed load reports nothing from an earlier file.
bool TAdvancedVORBIS::loadfromfile_vorbis(const std::string& fileName, RTagtyp tagtyp_) {
    TAdvancedDatahandler& data = fDataHandler;
    data.error.clear();
    data.tagTyp = tagtyp_;
    data.tagVers = 0;
    data.tagSize = 0;
    data.tagPresent = false;
    const auto fail = [&data](const std::string& message) {
        data.error = message + std::string(vorbismsg::kSuffixLoad);
        return false;
    };
    TFileStream file;
    if (!file.openRead(fileName)) {
        return fail(file.error());
    }
    const int64_t size = file.size();
    if (size <= kMinFileSize) {
        return fail(fileName + std::string(vorbismsg::kTooSmall) +
                    std::string(vorbismsg::kMinSize));
    }
    // Anything other than tt_flac is read as Ogg, and that result is returned without the fail
    // wrapper.
    if (tagtyp_ != tt_flac) {
        return loadogg(file);
    }
    // Reading FLAC is left entirely to flac::readTag, which receives the full file size with no
    // read limit applied here.
    if (!flac::readTag(data, file, size)) {
        return fail(file.error());
    }
    return true;
}

// The keep-no-tag flag and tag type are not used: saving always goes to flac::writeTag.
bool TAdvancedVORBIS::savetofile_vorbis(const std::string& fileName, bool, RTagtyp,
                                        const PcbTagUserProcess& userprocesspointer) {
    return flac::writeTag(fDataHandler, fileName, userprocesspointer);
}

bool TAdvancedVORBIS::loadogg(TFileStream& file) {
    TAdvancedDatahandler& data = fDataHandler;
    TFileStreamBuf buffer(file);
    std::istream in(&buffer);
    // Two packets are read, capped at the work buffer's size; a stream that is not Ogg Vorbis
    // returns true without a tag.
    const vorbis::OggPackets ogg = vorbis::readOggPackets(in, 2, data.bufRW.size());
    if (ogg.packets.size() < 2 || !ogg.packets[0].starts_with(kVorbisIdent) ||
        !ogg.packets[1].starts_with(kVorbisComment)) {
        return true;
    }
    data.tagPresent = true;
    const std::string& packet = ogg.packets[1];
    std::copy(packet.begin(), packet.end(), data.bufRW.first(packet.size()).begin());
    // The view starts after the seven-byte comment header inside bufRW, so it stays valid only
    // while the buffer is left unchanged.
    vorbis::takeComments(data,
                         {reinterpret_cast<const char*>(data.bufRW.cdata()) + kVorbisComment.size(),
                          packet.size() - kVorbisComment.size()});
    return true;
}

std::unique_ptr<TAdvancedTagFormat> createTagVorbis(TAdvancedDatahandler& dataHandler) {
    return std::make_unique<TAdvancedVORBIS>(dataHandler);
}

}  // namespace pk
