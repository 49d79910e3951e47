// The tag editor's logic on a 100 MB MP3 (ID3v2.3 with a picture) and a 100 MB FLAC (comments
// and a picture), both made by ffmpeg in a temporary folder: the time from the call until the
// window would show the loaded file (facts, stream properties, both tags, pictures), and the
// time of "Ok" after a changed title, against cp of the same file into the same folder (and cp
// followed by fsync, since the save flushes its copy to the disk before it replaces the file).
// Usage: tageditor_bench [rounds] [folder]   (folder: where the files are made; default: the
// system's temporary folder)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/processes.h"
#include "platform/scripted_dialogs.h"
#include "tageditor/tageditor_logic.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int64_t kFileSize = 100LL * 1024 * 1024;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time this process has used: against the wall time it tells work from waiting
// (for the disk, or for a processor on a busy machine).
double cpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool run(const std::vector<std::string>& argv) {
    std::string error;
    const auto child = pk::spawnProgram(argv.front(), {argv.begin() + 1, argv.end()}, error);
    if (!child) {
        std::fprintf(stderr, "%s: %s\n", argv.front().c_str(), error.c_str());
        return false;
    }
    int status = 0;
    while (::waitpid(*child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The media files: a picture, then each file cut at 100 MiB by ffmpeg's size limit.
bool makeFiles(const std::string& dir, std::string& mp3, std::string& flac) {
    const std::string cover = dir + "cover.jpg";
    const std::string seed = dir + "seed.mp3";
    mp3 = dir + "Interpret - Titel.mp3";
    flac = dir + "Interpret - Titel.flac";
    const std::vector<std::string> quiet{"ffmpeg", "-v", "error", "-y"};
    const auto with = [&](std::vector<std::string> args) {
        args.insert(args.begin(), quiet.begin(), quiet.end());
        return args;
    };
    const std::vector<std::string> tags{"-metadata", "title=Titel", "-metadata", "artist=Interpret",
                                        "-metadata", "album=Album", "-metadata", "genre=Rock",
                                        "-metadata", "date=2024",   "-metadata", "track=3"};
    const auto tagged = [&](std::vector<std::string> args, const std::string& out) {
        args.insert(args.end(), tags.begin(), tags.end());
        args.insert(args.end(), {"-fs", std::to_string(kFileSize), out});
        return with(args);
    };
    // MP3 frames stand alone, so ten seconds repeated are a valid long stream.
    return run(with({"-f", "lavfi", "-i", "testsrc=s=500x500", "-frames:v", "1", cover})) &&
           run(with({"-f", "lavfi", "-i", "aevalsrc=random(0)-0.5|random(1)-0.5:s=44100:d=10",
                     "-c:a", "libmp3lame", "-b:a", "320k", seed})) &&
           run(tagged(
               {"-stream_loop", "-1", "-i", seed, "-i", cover, "-map", "0:a", "-map", "1:v", "-c",
                "copy", "-id3v2_version", "3", "-metadata:s:v", "comment=Cover (front)"},
               mp3)) &&
           run(tagged({"-f", "lavfi", "-i", "aevalsrc=random(0)-0.5|random(1)-0.5:s=44100:d=900",
                       "-i", cover, "-map", "0:a", "-map", "1:v", "-c:a", "flac", "-c:v", "copy",
                       "-disposition:v", "attached_pic", "-metadata:s:v", "comment=Cover (front)"},
                      flac));
}

class BenchView : public pk::TTageditorView {
  public:
    std::function<void()> user;
    bool closed = false;
    void refresh() override {}
    void showStatus(const std::string&) override {}
    void hideStatus() override {}
    void openWindow(bool wait) override {
        closed = false;
        if (wait && user)
            user();
    }
    void closeWindow() override { closed = true; }
    std::optional<uint8_t> chooseCoverType(uint8_t) override { return std::nullopt; }
    void copyToClipboard(const std::string&) override {}
    bool showFileProperties(const std::string&) override { return false; }
};

struct Figures {
    std::vector<double> open, save, saveCpu, cp, cpsync;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double slowest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// cp into the same folder; with `flush` the copy is then flushed to the disk as the save does.
double timeCp(const std::string& file, bool flush) {
    const std::string target = file + ".cp";
    const Clock::time_point start = Clock::now();
    bool done = run({"cp", file, target});
    if (flush) {
        const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
        done = done && fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    const double ms = msSince(start);
    ::unlink(target.c_str());
    if (!done)
        std::fprintf(stderr, "cp failed\n");
    return ms;
}

// One round: open (until the window would show), change the title, "Ok".
bool editRound(const std::string& file, int round, Figures& figures, pk::ScriptedDialogs& dialogs) {
    BenchView view;
    pk::TTageditorLogic logic(view);
    const std::string title = "Titel " + std::to_string(round);
    bool loaded = false;
    Clock::time_point start = Clock::now();
    view.user = [&] {
        figures.open.push_back(msSince(start));
        const pk::RTageditorState& state = logic.state();
        loaded = !state.rich.Title.empty() && !state.covers.empty() && state.stream[0] != "--";
        logic.setRich(pk::rf_title, title);
        start = Clock::now();
        const double cpu = cpuMs();
        logic.ok();
        figures.save.push_back(msSince(start));
        figures.saveCpu.push_back(cpuMs() - cpu);
    };
    logic.anzeigen(file, nullptr, nullptr);
    if (!loaded || !view.closed || !dialogs.shown.empty()) {
        std::fprintf(stderr, "%s: round %d failed%s%s\n", file.c_str(), round,
                     loaded ? "" : " (not loaded)",
                     dialogs.shown.empty() ? "" : (": " + dialogs.shown.front().text).c_str());
        return false;
    }
    // Read back by a fresh editor: the title is in the file.
    BenchView check;
    pk::TTageditorLogic again(check);
    std::string seen;
    check.user = [&] { seen = again.state().rich.Title; };
    again.anzeigen(file, nullptr, nullptr);
    if (seen != title) {
        std::fprintf(stderr, "%s: round %d saved \"%s\"\n", file.c_str(), round, seen.c_str());
        return false;
    }
    return true;
}

void print(const char* name, const char* what, const std::vector<double>& values) {
    std::printf("%-5s %-14s median %8.1f ms   slowest %8.1f ms\n", name, what, median(values),
                slowest(values));
}

bool bench(const char* name, const std::string& file, int rounds) {
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    Figures figures;
    timeCp(file, false);  // the file is in the page cache before anything is timed
    for (int round = 0; round < rounds; ++round) {
        if (!editRound(file, round, figures, dialogs))
            return false;
        figures.cp.push_back(timeCp(file, false));
        figures.cpsync.push_back(timeCp(file, true));
    }
    std::printf("%-5s %.1f MB, %d rounds\n", name,
                static_cast<double>(std::filesystem::file_size(file)) / 1e6, rounds);
    print(name, "open", figures.open);
    print(name, "save title", figures.save);
    print(name, "  of it cpu", figures.saveCpu);
    print(name, "cp", figures.cp);
    print(name, "cp + fsync", figures.cpsync);
    std::printf("%-5s save / cp          median %.2f   slowest %.2f   (target <= 1.5)\n", name,
                median(figures.save) / median(figures.cp),
                slowest(figures.save) / slowest(figures.cp));
    std::printf("%-5s save / cp + fsync  median %.2f   slowest %.2f\n", name,
                median(figures.save) / median(figures.cpsync),
                slowest(figures.save) / slowest(figures.cpsync));
    std::printf("%-5s open target < 200 ms: %s\n\n", name,
                median(figures.open) < 200 ? "met" : "missed");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string base = argc > 2 ? argv[2] : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/pk-tageditor-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = pattern + "/";
    std::string mp3, flac;
    const Clock::time_point made = Clock::now();
    bool ok = makeFiles(dir, mp3, flac);
    if (ok) {
        std::printf("files made by ffmpeg in %.1f s in %s\n\n", msSince(made) / 1000, dir.c_str());
        ok = bench("MP3", mp3, rounds) && bench("FLAC", flac, rounds);
    } else {
        std::fprintf(stderr, "ffmpeg could not make the files\n");
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return ok ? 0 : 1;
}
