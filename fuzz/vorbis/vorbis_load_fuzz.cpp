// FLAC metadata: the input is the whole file; its comments and pictures are loaded, the
// metadata rewritten and loaded again, which must give the same model, less pictures without
// data (not written) and MIME types as the ANSI code page holds them (written in it, read as
// Latin-1).
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/id3v2/scratch_file.h"
#include "fuzz/id3v2/tag_model.h"
#include "media/textencoding_unit.h"
#include "media/vorbis/tag_advanced_vorbis_unit.h"
#include "platform/encodings.h"

namespace {

pkfuzz::RTagModel expectedAfterWrite(pkfuzz::RTagModel model) {
    std::erase_if(model.pictures, [](const pkfuzz::RPicture& p) { return p.bytes.empty(); });
    for (pkfuzz::RPicture& p : model.pictures) {
        const pk::TBytes ansi = pk::encodetext(p.mime, pk::kCpAnsi, false);
        p.mime = pk::latin1ToUtf8({reinterpret_cast<const char*>(ansi.data()), ansi.size()});
    }
    return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = pkfuzz::scratchFile(".flac");
    static pk::TAdvancedDatahandler handler;
    pkfuzz::writeScratch(file, data, size);
    pk::TAdvancedVORBIS vorbis(handler);
    pkfuzz::clearTags(handler);
    if (vorbis.loadfromfile_vorbis(file, pk::tt_flac)) {
        const pkfuzz::RTagModel expected = expectedAfterWrite(pkfuzz::tagModel(handler));
        if (vorbis.savetofile_vorbis(file, false, pk::tt_flac, {})) {
            pkfuzz::clearTags(handler);
            if (vorbis.loadfromfile_vorbis(file, pk::tt_flac)) {
                pkfuzz::check(pkfuzz::tagModel(handler) == expected);
            } else {
                pkfuzz::check(pkfuzz::tooSmallToLoad(file));
            }
        }
    }
    ::unlink(file.c_str());
    return 0;
}
