// WAV stream analysis and RIFF INFO reading over arbitrary bytes.
#include "fuzz/mpeg/memfile.h"
#include "media/riff/mediainfo_wav.h"
#include "media/riff/tag_wav.h"

// Each input goes through both WAV readers: the stream header analysis and the RIFF INFO tag
// loader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static pk::TAdvancedDatahandler handler;
    std::string name = fuzzinput::asFile(data, size);
    pk::TFileStream file;
    if (!file.openRead(name))
        return 0;
    pk::RHeaderinf info;
    pk::TMediaInfoWAV::ReadFrameHeaderWAV(file, info);
    // The tag reader opens the file again by name, on its own, apart from `file`.
    pk::TAdvancedWav(handler).loadfromfile_wav(name, pk::tt_wav);
    return 0;
}
