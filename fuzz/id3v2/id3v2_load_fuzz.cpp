// ID3v2: the input is the whole file; it is loaded with binary frames, written back as ID3v2.3
// (UTF-16 when the last byte is odd) and loaded again.
#include <cstdint>
#include <string>

#include "fuzz/id3v2/scratch_file.h"
#include "media/id3v2/tag_advanced_id3_unit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = pkfuzz::scratchFile(".mp3");
    static pk::TAdvancedDatahandler handler;
    pkfuzz::writeScratch(file, data, size);
    pk::TAdvancedID3 id3(handler);
    pkfuzz::clearTags(handler);
    if (id3.loadfromfile_id3v2(file, pk::tt_id3v2, true)) {
        const bool unicode = size > 0 && (data[size - 1] & 1) != 0;
        if (id3.savetofile_id3v2(file, false, {}, unicode)) {
            pkfuzz::clearTags(handler);
            id3.loadfromfile_id3v2(file, pk::tt_id3v2, true);
        }
    }
    ::unlink(file.c_str());
    return 0;
}
