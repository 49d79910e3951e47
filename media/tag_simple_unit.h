#pragma once
// The simple tag: the 128-byte ID3v1.1 block at the end of MPEG audio files.
#include <array>
#include <cstdint>
#include <string>

#include "media/tag_definitions_unit.h"

namespace pk {

// The seven texts of an ID3v1 tag, in block order of the model.
struct RSimpleTags {
    std::string Track;
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Year;
    std::string genre;
    std::string comment;

    bool operator==(const RSimpleTags&) const = default;
};

class TSimpleBaseTag {
  public:
    virtual ~TSimpleBaseTag() = default;

    const std::string& error() const { return fError; }
    RTagtyp tagTyp() const { return fTagTyp; }
    uint8_t tagVers() const { return fTagVers; }
    int32_t tagSize() const { return fTagSize; }
    bool tagPresent() const { return fTagPresent; }

  protected:
    std::string fError;
    RTagtyp fTagTyp = tt_unsupported;
    uint8_t fTagVers = 0;
    int32_t fTagSize = 0;
    bool fTagPresent = false;
};

struct RSimpleSupport {
    bool supportread = false;
    bool supportwrite = false;
};

class TSimpleTag : public TSimpleBaseTag {
  public:
    static constexpr int kBlockSize = 128;
    static constexpr int64_t kMinFileSize = 201;  // files of 200 bytes or less are refused
    using RBlock = std::array<uint8_t, kBlockSize>;

    TSimpleTag() { cleanup(); }
    ~TSimpleTag() override { cleanup(); }

    static RSimpleSupport tagsupport(const std::string& fileName);

    void cleanup();
    bool loadfromfile(const std::string& fileName);
    bool savetofile(const std::string& fileName);
    // Blanks the block: "TAG" and zeros; the 128 bytes stay in the file.
    bool kill(const std::string& fileName);

    // The seven fields, read and written in place.
    RSimpleTags& supportedtags() { return fTags; }
    const RSimpleTags& supportedtags() const { return fTags; }
    void setsupportedtags(const RSimpleTags& tags) { fTags = tags; }

    // The block's fields (exposed for the fuzz target and the tests).
    static RSimpleTags parseblock(const RBlock& block);
    static RBlock buildblock(const RSimpleTags& tags);
    static uint8_t trackbyte(const std::string& track);
    static uint8_t genrebyte(const std::string& genre);

  private:
    bool failMissing(const std::string& fileName);
    bool writeblock(const std::string& fileName);

    RSimpleTags fTags;
};

}  // namespace pk
