// What the index build reads per file: the simple and the rich tag through the tag model, the
// stream analysis and the folder-derived album. Usage: media_read_bench FOLDER [passes]
#include <cstdlib>

#include "bench/media/bench_files.h"
#include "media/filetype_unit.h"
#include "media/mediainfo_unit.h"
#include "media/tag_adapter_unit.h"
#include "media/tag_advanced_unit.h"
#include "media/tag_simple_unit.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [passes]\n", argv[0]);
        return 2;
    }
    const auto files = benchmedia::listFiles(argv[1]);
    const int passes = argc > 2 ? std::atoi(argv[2]) : 3;
    pk::TAdvancedTag rich;
    pk::TSimpleTag simple;
    int64_t checksum = 0;
    auto stream = [&](const std::string& file) {
        pk::RHeaderinf info;
        pk::TMediaInfo::ReadFrameHeader(file, false, false, {}, info);
        checksum += static_cast<int64_t>(info.TimeSec);
    };
    auto tags = [&](const std::string& file) {
        if (pk::checkext(file, pk::ext_mp3))
            simple.loadfromfile(file);
        rich.loadfromfile(file, false);
        checksum += rich.Tags().Title.size() + pk::albumfolder(file).size();
    };
    benchmedia::measure("stream", files, passes, stream);
    benchmedia::measure("tags", files, passes, tags);
    benchmedia::measure("analysis", files, passes, [&](const std::string& file) {
        tags(file);
        stream(file);
    });
    std::printf("checksum %lld\n", static_cast<long long>(checksum));
    return 0;
}
