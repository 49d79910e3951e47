// MIDI text events over arbitrary bytes.
#include "fuzz/mpeg/memfile.h"
#include "media/riff/tag_midi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static pk::TAdvancedDatahandler handler;
    pk::TAdvancedMIDI(handler).loadfromfile_midi(fuzzinput::asFile(data, size), pk::tt_midi);
    return 0;
}
