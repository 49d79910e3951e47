// Ogg Vorbis: the input is the whole file; its comment header is found and parsed.
#include <cstdint>
#include <string>

#include "fuzz/id3v2/scratch_file.h"
#include "media/vorbis/tag_advanced_vorbis_unit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = pkfuzz::scratchFile(".ogg");
    static pk::TAdvancedDatahandler handler;
    pkfuzz::writeScratch(file, data, size);
    pk::TAdvancedVORBIS vorbis(handler);
    pkfuzz::clearTags(handler);
    vorbis.loadfromfile_vorbis(file, pk::tt_vorbis);
    ::unlink(file.c_str());
    return 0;
}
