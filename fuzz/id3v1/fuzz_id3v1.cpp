// ID3v1: the input is the whole file; it is loaded, written back and blanked.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "media/tag_simple_unit.h"

namespace {

std::string scratchFile() {
    return "/tmp/fuzz_id3v1_" + std::to_string(::getpid()) + ".mp3";
}

void writeFile(const std::string& name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (f == nullptr)
        return;
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = scratchFile();
    writeFile(file, data, size);
    pk::TSimpleTag tag;
    if (tag.loadfromfile(file)) {
        tag.savetofile(file);
        pk::TSimpleTag again;
        again.loadfromfile(file);
        again.kill(file);
    }
    ::unlink(file.c_str());
    return 0;
}
