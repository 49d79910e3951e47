/*
 * TAdvancedTag holds one format object for each tag family, and all of them share one
 * TAdvancedDatahandler that keeps the read values, the covers and the last error. loadfromfile and
 * write pick the format through tagfamilyof and hand the work to it, resetting the shared handler
 * with cleanup. kill is write with keintag set, which clears the values before saving. The
 * handler's FIO_ routines pass temporary names, copying and the final replace to the rewrite
 * helpers, and its cover list keeps raw picture bytes that GetNewCoverInstance decodes when asked.
 */
#include "media/tag_advanced_unit.h"

#include <chrono>
#include <utility>

#include "media/filestream.h"
#include "media/saferewrite.h"
#include "media/tag_families.h"
#include "media/tag_messages.h"
#include "media/tag_toolbox_unit.h"
#include "platform/paths.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// The extension is compared in lower case. An unknown one gives an empty MIME type, for which
// decodersteps offers only the any step.
std::string mimeofextension(const std::string& fileName) {
    std::string ext = lowerAscii(extractFileExt(fileName));
    if (ext == ".bmp")
        return "image/bmp";
    if (ext == ".jpg" || ext == ".jpeg")
        return "image/jpeg";
    if (ext == ".png")
        return "image/png";
    return {};
}

bool readwholefile(const std::string& fileName, TBytes& bytes) {
    TFileStream file;
    return file.openRead(fileName) && file.readAll(bytes);
}

// The decoder steps a MIME type names, in the order they are tried.
std::vector<TImageFormat> decodersteps(const std::string& mime) {
    std::string m = lowerAscii(mime);
    std::vector<TImageFormat> steps;
    if (m == "image/bmp" || m == "image/x-bmp" || m == "image/x-ms-bmp") {
        steps.push_back(TImageFormat::bmp);
    }
    if (m == "image/jpeg" || m == "image/jpg")
        steps.push_back(TImageFormat::jpeg);
    if (m == "image/png")
        steps.push_back(TImageFormat::png);
    steps.push_back(TImageFormat::any);
    return steps;
}

}  // namespace

// ---- TAdvancedDatahandler ----

TAdvancedDatahandler::TAdvancedDatahandler() = default;

std::string TAdvancedDatahandler::FIO_createtmpfilename(const std::string& source) const {
    return tmpfilename(source, std::chrono::system_clock::now());
}

bool TAdvancedDatahandler::FIO_createtmpfilestream(const std::string& tmpName,
                                                   TFileStream& stream) {
    // The handler's error is set only when creating the file fails.
    return stream.createNew(tmpName) || (error = stream.error(), false);
}

bool TAdvancedDatahandler::FIO_copyfiledata(TFileStream& reader, TFileStream& writer,
                                            const std::string& inf,
                                            const PcbTagUserProcess& userprocesspointer,
                                            int64_t offsetR, int64_t lenR) {
    // bufRW is the copy buffer, and copyfiledata fails when it is empty.
    return copyfiledata(reader, writer, bufRW, offsetR, lenR, userprocesspointer, inf, error);
}

bool TAdvancedDatahandler::FIO_movefile(const std::string& source, const std::string& target) {
    return replacefile(source, target, error);
}

void TAdvancedDatahandler::ClearCovers() {
    for (RCover& cover : fCovers) {
        cover.CoverType = 255;
        cover.CoverTypeText.clear();
        cover.CoverMime.clear();
        TBytes().swap(cover.CoverStream);
    }
    fCovers.clear();
}

// An index out of range or a cover without bytes gives nullptr. Otherwise the decoder for the
// stored MIME type is tried first, then any.
std::unique_ptr<TGraphic> TAdvancedDatahandler::GetNewCoverInstance(int32_t index) const {
    if (index < 0 || size_t(index) >= fCovers.size())
        return nullptr;
    const RCover& cover = fCovers[size_t(index)];
    if (cover.CoverStream.empty())
        return nullptr;
    for (TImageFormat step : decodersteps(cover.CoverMime)) {
        if (auto graphic = imagedecoder().decode(cover.CoverStream, step))
            return graphic;
    }
    return nullptr;
}

// When the file cannot be read, the cover list is left unchanged.
bool TAdvancedDatahandler::SetCoverFromFile(const std::string& fileName, uint8_t coverType) {
    RCover cover;
    if (!readwholefile(fileName, cover.CoverStream))
        return false;
    cover.CoverType = coverType;
    cover.CoverTypeText = picturetypetext(coverType);
    cover.CoverMime = mimeofextension(fileName);
    fCovers.push_back(std::move(cover));
    return true;
}

// ---- TAdvancedTagFormat ----

bool TAdvancedTagFormat::save(const std::string&, bool, RTagtyp, const PcbTagUserProcess&, bool) {
    // Formats that do not override this cannot save, so write returns false for them.
    return false;
}

// ---- TAdvancedTag ----

TAdvancedTag::TAdvancedTag() : fDataHandler(std::make_unique<TAdvancedDatahandler>()) {
    // fFormats follows the order of tagfamilies(), which formatof relies on when it turns a family
    // into an index.
    for (const RTagFamily& family : tagfamilies())
        fFormats.push_back(family.create(*fDataHandler));
    cleanup(false);
}

TAdvancedTag::~TAdvancedTag() {
    cleanup(false);
    fFormats.clear();
    fDataHandler->ClearCovers();
}

RTagSupport TAdvancedTag::tagsupport(const std::string& fileName) {
    const RTagFamily* family = tagfamilyof(fileName);
    return family != nullptr ? family->support : RTagSupport();
}

// keepmoretags keeps fMoreTags, and every other value of the shared handler is reset.
void TAdvancedTag::cleanup(bool keepmoretags) {
    TAdvancedDatahandler& dh = *fDataHandler;
    dh.error.clear();
    dh.tagTyp = tt_unsupported;
    dh.tagVers = 0;
    dh.tagSize = 0;
    dh.tagPresent = false;
    dh.Tags = RAdvancedTags();
    dh.ClearCovers();
    if (!keepmoretags)
        dh.fMoreTags.clear();
    dh.zerobuffer();
}

bool TAdvancedTag::failMissing(const std::string& fileName) {
    fDataHandler->error = fileName + " " + std::string(tagmsg::kAdvancedNotFound);
    return false;
}

TAdvancedTagFormat* TAdvancedTag::formatof(const RTagFamily& family) const {
    // `family` must be an element of tagfamilies(), because its distance from the array's start is
    // the index.
    return fFormats[static_cast<size_t>(&family - tagfamilies().data())].get();
}

bool TAdvancedTag::loadfromfile(const std::string& fileName, bool readbinaryobjects) {
    cleanup(false);
    const RTagFamily* family = tagfamilyof(fileName);
    TAdvancedTagFormat* format =
        family != nullptr && family->support.supportread ? formatof(*family) : nullptr;
    // A file no format reads (or one not built into this program) gives no tag.
    if (format == nullptr)
        return fileexists(fileName) || failMissing(fileName);
    if (format->load(fileName, family->kind, readbinaryobjects))
        return true;
    // Every format fails when it cannot open the file: only then is the name looked up, so a
    // file read costs no separate look-up.
    if (fileexists(fileName))
        return false;
    // Drops whatever a failed load left in the handler before the missing-file error is set.
    cleanup(false);
    return failMissing(fileName);
}

bool TAdvancedTag::write(const std::string& fileName, bool keintag,
                         const PcbTagUserProcess& userprocesspointer, bool writeunicode) {
    fDataHandler->error.clear();
    if (!fileexists(fileName))
        return failMissing(fileName);
    // The read-only flag is cleared before any check of the format, so even files that no format
    // can write lose it.
    clearreadonly(fileName);
    const RTagFamily* family = tagfamilyof(fileName);
    // An unknown family or one that cannot write gives false with no error text.
    if (family == nullptr || !family->support.supportwrite)
        return false;
    if (keintag)
        cleanup(false);
    TAdvancedTagFormat* format = formatof(*family);
    return format != nullptr &&
           format->save(fileName, keintag, family->kind, userprocesspointer, writeunicode);
}

bool TAdvancedTag::savetofile(const std::string& fileName,
                              const PcbTagUserProcess& userprocesspointer, bool writeunicode) {
    return write(fileName, false, userprocesspointer, writeunicode);
}

bool TAdvancedTag::kill(const std::string& fileName, const PcbTagUserProcess& userprocesspointer) {
    return write(fileName, true, userprocesspointer, false);
}

}  // namespace pk
