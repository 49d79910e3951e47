// The peer: a plain TagLib program reading tags and audio properties of every file of a tree.
// Usage: taglib_peer FOLDER [passes]
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [passes]\n", argv[0]);
        return 2;
    }
    // Without a second argument, three timed passes follow the warm-up pass.
    const int passes = argc > 2 ? std::atoi(argv[2]) : 3;
    double best = 1e30;
    size_t files = 0;
    long long checksum = 0;
    // The loop runs passes + 1 times, and only passes from 1 on count toward best.
    for (int p = 0; p <= passes; ++p) {  // pass 0 warms the page cache
        auto start = std::chrono::steady_clock::now();
        files = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(argv[1])) {
            // Only non-regular entries and .jpg files (exact lowercase match) are skipped; every
            // other file is counted, even one TagLib cannot open.
            if (!e.is_regular_file() || e.path().extension() == ".jpg") {
                continue;
            }
            // true asks for audio properties, read at Average accuracy.
            TagLib::FileRef f(e.path().c_str(), true, TagLib::AudioProperties::Average);
            if (!f.isNull() && f.tag()) {
                // The checksum sums over every pass, warm-up included.
                checksum += f.tag()->title().size() + f.tag()->artist().size() + f.tag()->year();
            }
            if (!f.isNull() && f.audioProperties()) {
                checksum += f.audioProperties()->lengthInMilliseconds();
            }
            ++files;
        }
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = p > 0 ? std::min(best, s) : best;
    }
    // files was reset at the start of each pass, so this is the count of the last pass.
    std::printf("taglib peer   %7zu files  %8.3f s  %10.0f files/s  (checksum %lld)\n", files, best,
                static_cast<double>(files) / best, checksum);
    return 0;
}
