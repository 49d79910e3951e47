// The folder walk over a small tree built from the input, then started at a folder named by
// the input: it ends, and lists only folders and files below its start.
//
// Input: byte 0 holds the options (bit 0 subfolders, bit 1 debug log, bits 2-3 the filter:
// none, audio, video, everything with cue sheets); then lines: the first names the start
// below the tree's root (any bytes, NUL included), every further one a path to create (a
// trailing "/" makes a folder).
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/indexing/scratch_folder.h"
#include "indexing/subdirectory_unit.h"
#include "indexing/verzliste_unit.h"
#include "media/filetype_unit.h"

namespace {

constexpr size_t kMaxEntries = 64;
constexpr size_t kMaxDepth = 8;
constexpr size_t kMaxNameLength = 64;

void check(bool condition) {
    if (!condition)
        std::abort();
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t start = 0; start <= text.size() && out.size() <= kMaxEntries;) {
        const size_t end = std::min(text.find('\n', start), text.size());
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A name the file system takes and that stays below the root: no "", ".", "..", NUL or "/".
std::string safeName(std::string_view part) {
    std::string name(part.substr(0, kMaxNameLength));
    for (char& c : name) {
        c = c == '\0' ? '_' : c;
    }
    return name.empty() || name == "." || name == ".." ? "_" + name : name;
}

// The path of a line below `root`; a start may keep a NUL (no component ever climbs up).
std::string below(const std::string& root, std::string_view line, bool keepNul) {
    std::string path = root;
    size_t depth = 0;
    for (size_t start = 0; start < line.size() && depth < kMaxDepth; ++depth) {
        const size_t end = std::min(line.find('/', start), line.size());
        std::string_view part = line.substr(start, end - start);
        const size_t nul = keepNul ? part.find('\0') : std::string_view::npos;
        // What the system sees (up to a NUL) is a safe name; the rest is kept for the walk.
        std::string name =
            nul == std::string_view::npos
                ? safeName(part)
                : safeName(part.substr(0, nul)) + std::string(part.substr(nul, kMaxNameLength));
        path += name + (end < line.size() ? "/" : "");
        start = end + 1;
    }
    return path;
}

void buildTree(const std::string& root, const std::vector<std::string_view>& entries) {
    for (size_t i = 1; i < entries.size(); ++i) {
        std::string path = below(root, entries[i], false);
        std::error_code ec;
        if (!path.empty() && path.back() == '/') {
            std::filesystem::create_directories(path, ec);
        } else {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
            std::ofstream(path, std::ios::app).put('x');
        }
    }
}

std::string filterOf(uint8_t options) {
    switch ((options >> 2) & 3) {
        case 1:
            return pk::scanExtFilter(true, false, false);
        case 2:
            return pk::scanExtFilter(false, true, false);
        case 3:
            return pk::scanExtFilter(true, true, true);
        default:
            return "";
    }
}

void checkBelow(const pk::TdynGrid& grid, const std::string& start, int32_t limit) {
    check(grid.rowcount() <= limit);
    for (int32_t r = 0; r < grid.rowcount(); ++r) {
        const std::string cell = grid.getcell(0, r);
        check(cell.empty() || cell.compare(0, start.size(), start) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialised = (pk::initfiletypes("", "", ""), true);
    (void)initialised;
    const std::string& root = pkfuzz::scratchFolder().path();
    if (root.empty() || size == 0)
        return 0;
    pkfuzz::scratchFolder().empty();
    const uint8_t options = data[0];
    const std::vector<std::string_view> entries =
        lines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    buildTree(root, entries);
    const std::string start = below(root, entries[0], true);
    pk::Tsubdirectory scanner(nullptr, [](const std::string&) { return std::string(); });
    scanner.Leseverzeichnis(start, filterOf(options), options & 1, false, options & 2);
    // Every entry adds at most one folder and one file (the root and the start, one each).
    const int32_t limit = static_cast<int32_t>(entries.size() * kMaxDepth) + 2;
    checkBelow(scanner.sd_verzeichnisse, start, limit);
    checkBelow(scanner.sd_dateien, start, limit);
    return 0;
}
