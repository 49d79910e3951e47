#pragma once
// The rich tag model through which the system reads and writes metadata of every format.
//
// TAdvancedTag is the facade: it owns one TAdvancedDatahandler (every field, picture and raw
// frame of the current file, the work buffer and the file helpers) and one format object per
// tag family, all sharing that data handler. The family of a file, and with it the format and
// what it supports, comes from the table in media/tag_families.h.
//
// A tag format derives from TAdvancedTagFormat, keeps its own spelled operations
// (loadfromfile_id3v2, savetofile_vorbis, ...) and implements load()/save() by forwarding to
// them; its factory function in media/tag_formats.h gives the facade an instance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/filestream.h"
#include "media/imagedecoder.h"
#include "media/tag_definitions_unit.h"
#include "media/textencoding_unit.h"
#include "media/workbuffer.h"

namespace pk {

// One embedded picture.
struct RCover {
    uint8_t CoverType = 0;      // picture type 0 to 20; 255 marks a cleared entry
    std::string CoverTypeText;  // the picture type's name, "Other" above 20
    TBytes CoverStream;         // the encoded image exactly as stored in the tag
    std::string CoverMime;      // "image/jpeg", ...
};
using RCovers = std::vector<RCover>;

// A frame or comment the model does not map, kept to be written back.
struct RAdvancedRawTag {
    RTagtyp frametype = tt_unsupported;  // the tag kind it came from
    std::string framename;               // e.g. a four-character frame identifier
    TBytes frameflags;                   // the two ID3v2 frame flag bytes
    bool frameiscompressedorencryped = false;
    TBytes framewertraw;          // the frame's content
    std::string framewertString;  // the content decoded as text where that applies
    int32_t DebugFrameOffset = 0;
    int32_t DebugFrameLen = 0;
};
using RAdvancedRawTags = std::vector<RAdvancedRawTag>;

// State shared by the facade and every format object of one TAdvancedTag. One thread at a time.
class TAdvancedDatahandler {
  public:
    static constexpr size_t kBufSize = 5242881;  // 5 MiB + 1

    TAdvancedDatahandler();
    TAdvancedDatahandler(const TAdvancedDatahandler&) = delete;
    TAdvancedDatahandler& operator=(const TAdvancedDatahandler&) = delete;

    std::string error;  // the last error, empty when none
    RTagtyp tagTyp = tt_unsupported;
    uint8_t tagVers = 0;
    int32_t tagSize = 0;
    bool tagPresent = false;
    RAdvancedTags Tags;
    RAdvancedRawTags fMoreTags;
    RCovers fCovers;

  private:
    TWorkBuffer fBufStorage{kBufSize};

  public:
    // Work buffer of kBufSize bytes, allocated once and zero after every cleanup: whole tags
    // are read and built in it and file copies pass through it. Take only the part you write
    // (subspan(), first()) and read through cdata()/view(): a cleanup zeroes what was handed
    // out, so the per-file cost follows the bytes used.
    const TWorkSpan bufRW{fBufStorage};
    void zerobuffer() { fBufStorage.zero(); }

    // Temporary name beside `source`, see media/saferewrite.h.
    std::string FIO_createtmpfilename(const std::string& source) const;
    // Creates the temporary file; an existing file of that name is refused, never appended to.
    bool FIO_createtmpfilestream(const std::string& tmpName, TFileStream& stream);
    // Copies `lenR` bytes from `offsetR` (lenR <= 0: to the end) through bufRW with progress.
    bool FIO_copyfiledata(TFileStream& reader, TFileStream& writer, const std::string& inf,
                          const PcbTagUserProcess& userprocesspointer, int64_t offsetR,
                          int64_t lenR);
    // Replaces `target` by `source` (see replacefile() in media/saferewrite.h).
    bool FIO_movefile(const std::string& source, const std::string& target);
    // The FIO_ operations return false and leave the message in `error`.

    void ClearCovers();
    // The picture decoded by the installed image decoder; nullptr when there is none.
    std::unique_ptr<TGraphic> GetNewCoverInstance(int32_t index) const;
    bool SetCoverFromFile(const std::string& fileName, uint8_t coverType);
};

// Base of the tag format classes (TAdvancedID3, TAdvancedVORBIS, TAdvancedWav, TAdvancedMIDI,
// TAdvancedWMA). Each reports through the data handler's `error`.
class TAdvancedTagFormat {
  public:
    explicit TAdvancedTagFormat(TAdvancedDatahandler& dataHandler) : fDataHandler(dataHandler) {}
    virtual ~TAdvancedTagFormat() = default;
    TAdvancedTagFormat(const TAdvancedTagFormat&) = delete;
    TAdvancedTagFormat& operator=(const TAdvancedTagFormat&) = delete;

    // Reads the file's tag into the data handler as kind `tagtyp_`; `readbinaryobjects`: also
    // the pictures and other binary frames, where the format has an option for them.
    virtual bool load(const std::string& fileName, RTagtyp tagtyp_, bool readbinaryobjects) = 0;
    // Writes the data handler's model into the file (`keintag`: removes the tag). Read-only
    // formats keep this default, which writes nothing and gives false.
    virtual bool save(const std::string& fileName, bool keintag, RTagtyp tagtyp_,
                      const PcbTagUserProcess& userprocesspointer, bool writeunicode);

  protected:
    TAdvancedDatahandler& fDataHandler;
};

struct RTagFamily;

struct RTagSupport {
    bool supportread = false;
    bool supportwrite = false;
    bool supportcover = false;
    bool supportrating = false;
};

class TAdvancedTag {
  public:
    TAdvancedTag();
    virtual ~TAdvancedTag();
    TAdvancedTag(const TAdvancedTag&) = delete;
    TAdvancedTag& operator=(const TAdvancedTag&) = delete;

    static RTagSupport tagsupport(const std::string& fileName);

    void cleanup(bool keepmoretags);
    bool loadfromfile(const std::string& fileName, bool readbinaryobjects);
    bool savetofile(const std::string& fileName, const PcbTagUserProcess& userprocesspointer,
                    bool writeunicode);
    bool kill(const std::string& fileName, const PcbTagUserProcess& userprocesspointer);

    void ClearCovers() { fDataHandler->ClearCovers(); }
    std::unique_ptr<TGraphic> GetNewCoverInstance(int32_t index) const {
        return fDataHandler->GetNewCoverInstance(index);
    }
    bool SetCoverFromFile(const std::string& fileName, uint8_t coverType) {
        return fDataHandler->SetCoverFromFile(fileName, coverType);
    }

    const std::string& Error() const { return fDataHandler->error; }
    RTagtyp TagTyp() const { return fDataHandler->tagTyp; }
    uint8_t TagVers() const { return fDataHandler->tagVers; }
    int32_t TagSize() const { return fDataHandler->tagSize; }
    bool TagPresent() const { return fDataHandler->tagPresent; }
    const RCovers& Covers() const { return fDataHandler->fCovers; }
    RCovers& Covers() { return fDataHandler->fCovers; }
    const RAdvancedRawTags& moretags() const { return fDataHandler->fMoreTags; }

    // The sixteen fields (Track ... v_synchpos), read and written in place.
    RAdvancedTags& Tags() { return fDataHandler->Tags; }
    const RAdvancedTags& supportedtags() const { return fDataHandler->Tags; }
    void setsupportedtags(const RAdvancedTags& tags) { fDataHandler->Tags = tags; }

    TAdvancedDatahandler& dataHandler() { return *fDataHandler; }

  private:
    bool failMissing(const std::string& fileName);
    // The format object of a row of tagfamilies(); nullptr when its factory gave none.
    TAdvancedTagFormat* formatof(const RTagFamily& family) const;
    bool write(const std::string& fileName, bool keintag,
               const PcbTagUserProcess& userprocesspointer, bool writeunicode);

    std::unique_ptr<TAdvancedDatahandler> fDataHandler;
    // One per row of tagfamilies(), in its order; nullptr where a factory gives none.
    std::vector<std::unique_ptr<TAdvancedTagFormat>> fFormats;
};

}  // namespace pk
