// FLAC STREAMINFO and metadata block walk over arbitrary bytes.
#include "fuzz/mpeg/memfile.h"
#include "media/flac/mediainfo_flac.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pk::TFileStream file;
    if (!file.openRead(fuzzinput::asFile(data, size)))
        return 0;
    pk::RHeaderinf info;
    pk::TMediaInfoFLAC::ReadFrameHeaderFLAC(file, info);
    return 0;
}
