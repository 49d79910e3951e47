// FLAC metadata: the input is the whole file; its comments and pictures are loaded, the
// metadata rewritten and loaded again.
#include <cstdint>
#include <string>

#include "fuzz/id3v2/scratch_file.h"
#include "media/vorbis/tag_advanced_vorbis_unit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = pkfuzz::scratchFile(".flac");
    static pk::TAdvancedDatahandler handler;
    pkfuzz::writeScratch(file, data, size);
    pk::TAdvancedVORBIS vorbis(handler);
    pkfuzz::clearTags(handler);
    if (vorbis.loadfromfile_vorbis(file, pk::tt_flac) &&
        vorbis.savetofile_vorbis(file, false, pk::tt_flac, {})) {
        pkfuzz::clearTags(handler);
        vorbis.loadfromfile_vorbis(file, pk::tt_flac);
    }
    ::unlink(file.c_str());
    return 0;
}
