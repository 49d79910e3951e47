// MPEG frame walk over arbitrary bytes, with and without the full scan.
#include "fuzz/mpeg/memfile.h"
#include "media/mpeg/mediainfo_mp3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string name = fuzzinput::asFile(data, size);
    for (bool scan : {false, true}) {
        pk::TFileStream file;
        if (!file.openRead(name))
            return 0;
        pk::RHeaderinf info;
        pk::TMediaInfoMP3::ReadFrameHeaderMP3(
            file, scan, false, [](const std::string&) {}, info);
    }
    return 0;
}
