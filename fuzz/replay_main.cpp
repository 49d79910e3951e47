// Replays files (or every file of given folders) through a fuzz target without libFuzzer. A
// path that does not exist, a file that cannot be read and a target that rejects an input
// with a code other than 0 or -1 fail the run; a crash names the input that caused it.
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

char gCurrent[4096] = "";

void sayWhereItCrashed(int signal) {
    const char prefix[] = "crashed while replaying ";
    [[maybe_unused]] ssize_t ignored = ::write(2, prefix, sizeof prefix - 1);
    ignored = ::write(2, gCurrent, std::strlen(gCurrent));
    ignored = ::write(2, "\n", 1);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void nameCrashes() {
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        ::signal(signal, sayWhereItCrashed);
    }
}

bool replayFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    std::snprintf(gCurrent, sizeof gCurrent, "%s", file.c_str());
    const int result =
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (result != 0 && result != -1) {
        std::fprintf(stderr, "%s: the target answered %d\n", file.c_str(), result);
        return false;
    }
    return true;
}

// Every regular file under `arg` (or `arg` itself); false when it does not exist.
bool inputsOf(const fs::path& arg, std::vector<fs::path>& inputs) {
    std::error_code ec;
    if (fs::is_directory(arg, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(arg, ec)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
        return !ec;
    }
    if (!fs::exists(arg, ec)) {
        std::fprintf(stderr, "%s does not exist\n", arg.c_str());
        return false;
    }
    inputs.push_back(arg);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s file-or-folder...\n", argv[0]);
        return 2;
    }
    nameCrashes();
    std::vector<fs::path> inputs;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        ok = inputsOf(argv[i], inputs) && ok;
    }
    int failed = 0;
    for (const fs::path& input : inputs) {
        failed += replayFile(input) ? 0 : 1;
    }
    std::printf("replayed %zu inputs (%d failed)\n", inputs.size(), failed);
    return ok && failed == 0 ? 0 : 1;
}
