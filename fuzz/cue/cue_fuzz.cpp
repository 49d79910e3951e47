// Cue sheets over arbitrary bytes.
#include "fuzz/mpeg/memfile.h"
#include "media/cue_unit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pk::Rcue cue;
    pk::readcuesheet(fuzzinput::asFile(data, size), cue);
    return 0;
}
