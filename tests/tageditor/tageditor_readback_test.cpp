// What the editor saved, read back by another tag reader (mutagen) with the audio decoded before
// and after; and saves cut short by the file size limit or refused by the folder, which must
// leave the file as it was and name it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tageditor_fixture.h"
#include "tests/support/other_user.h"
#include "tests/support/run_program.h"

namespace {

using namespace tageditortest;
using pk::test::readBytes;

// Prints title, artist, album and whether a picture equal to argv[2] is in the file, one a line
// in UTF-8, whatever the locale.
constexpr const char* kReadBack = R"(
import sys, mutagen
f = mutagen.File(sys.argv[1])
t = f.tags
kind = type(f).__name__
def first(values):
    return str(values[0]) if values else ''
if kind == 'MP3':
    text = lambda key: first(t.getall(key)[0].text) if t.getall(key) else ''
    values = [text('TIT2'), text('TPE1'), text('TALB')]
    pictures = [p.data for p in t.getall('APIC')]
elif kind == 'FLAC':
    values = [first(t.get(k, [])) for k in ('title', 'artist', 'album')]
    pictures = [p.data for p in f.pictures]
else:
    values = [first(t.get(k, [])) for k in ('Title', 'Author', 'WM/AlbumTitle')]
    pictures = []
wanted = open(sys.argv[2], 'rb').read() if len(sys.argv) > 2 else None
values.append('picture' if wanted is not None and wanted in pictures else 'no picture')
sys.stdout.buffer.write(('\n'.join(values) + '\n').encode('utf-8'))
)";

std::string mutagenRead(const std::string& file, const std::string& picture) {
    std::vector<std::string> argv{pk::test::python(), "-c", kReadBack, file};
    if (!picture.empty())
        argv.push_back(picture);
    const pk::test::RRun run = pk::test::run(argv);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// The MD5 of the decoded audio: equal before and after means the audio was not touched.
std::string audioDigest(const std::string& file) {
    const pk::test::RRun run =
        pk::test::run({"ffmpeg", "-v", "error", "-i", file, "-map", "0:a", "-f", "md5", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("MD5=")) << run.out;
    return run.out;
}

TEST_F(Editor, AnotherReaderSeesWhatWasSavedAndTheAudioIsUntouched) {
    struct Case {
        const char* fixture;
        bool picture;  // the format carries pictures the editor can write
    };
    const std::string png = copy("mp3/covers/front.png");
    for (const Case& c :
         {Case{"id3v1/mutagen_v1.mp3", true}, Case{"flac_tags/flac_basic.flac", true},
          Case{"asf/ffmpeg_tags.wma", false}}) {
        SCOPED_TRACE(c.fixture);
        const std::string file = copy(c.fixture);
        const std::string audio = audioDigest(file);
        dialogs.files = {png};
        view.coverType = 3;
        edit(file, [&] {
            logic.setRich(pk::rf_title, "Grüße aus Köln");
            logic.setRich(pk::rf_artist, "Die Ärzte ☃");
            logic.setRich(pk::rf_album, "Straße 1");
            if (c.picture)
                logic.addCover();
            logic.ok();
        });
        EXPECT_TRUE(view.closed);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
        EXPECT_EQ(mutagenRead(file, png), std::string("Grüße aus Köln\nDie Ärzte ☃\nStraße 1\n") +
                                              (c.picture ? "picture\n" : "no picture\n"));
        EXPECT_EQ(audioDigest(file), audio);
    }
}

// Runs the save in a child whose files may not grow beyond `limit` bytes (EFBIG instead of
// SIGXFSZ); `save` returns the texts of the messages it showed, which come back joined.
std::string saveWithSizeLimit(const std::function<std::vector<std::string>()>& save, off_t limit) {
    int pipefd[2];
    if (::pipe(pipefd) != 0)
        return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipefd[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        std::string texts;
        for (const std::string& text : save())
            texts += text + "\n--\n";
        const ssize_t written = ::write(pipefd[1], texts.data(), texts.size());
        ::_exit(written == static_cast<ssize_t>(texts.size()) ? 0 : 1);
    }
    ::close(pipefd[1]);
    std::string texts;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipefd[0], buffer, sizeof buffer)) > 0;)
        texts.append(buffer, static_cast<size_t>(n));
    ::close(pipefd[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return texts;
}

// The message names the file the user edited, never the working copy or the writer's temporary
// file beside it.
TEST_F(Editor, ASaveCutShortLeavesTheFileAndSaysWhy) {
    struct Case {
        const char* fixture;
        off_t slack;         // the limit against the file's size
        bool namedTemp;      // the writer's temporary file has a name
        const char* before;  // the message is the prefix, this, the file's name, `after`
        const char* after;
    };
    const char* const kWriterFails = " (advanced tag)\n\r(savtofileid3v2: ";
    for (const Case& c : {
             // The working copy starts as a second name of the file and costs nothing; the
             // rich tag's writer meets the limit.
             Case{"id3v1/mutagen_v1.mp3", -100, false, kWriterFails, ": write: File too large)"},
             // The rich tag grows the file past the limit.
             Case{"id3v1/mutagen_v1.mp3", 16, false, kWriterFails, ": write: File too large)"},
             Case{"id3v1/mutagen_v1.mp3", 16, true, kWriterFails, ": write: File too large)"},
             Case{"flac_tags/flac_basic.flac", 16, false, kWriterFails, ": write: File too large)"},
         }) {
        SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.slack) +
                     (c.namedTemp ? " named" : ""));
        const std::string file = copy(c.fixture);
        const std::string before = readBytes(file);
        const std::string texts = saveWithSizeLimit(
            [&] {
                if (c.namedTemp)
                    ::setenv("PK_SAFEREWRITE_NAMED_TEMP", "1", 1);
                edit(file, [&] {
                    logic.setRich(pk::rf_comment, std::string(20000, 'x'));
                    logic.ok();
                    logic.abbruch();
                });
                return dialogs.texts();
            },
            static_cast<off_t>(before.size()) + c.slack);
        EXPECT_EQ(texts, std::string("Es ist ein Fehler beim Speichern aufgetreten") + c.before +
                             file + c.after + "\n--\n");
        EXPECT_EQ(readBytes(file), before);
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".pk-")) << entry.path();
    }
}

// A folder the user may not write to: no working copy can be made there.
TEST_F(Editor, ASaveIntoAReadOnlyFolderNamesTheFile) {
    namespace fs = std::filesystem;
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    const std::string before = readBytes(file);
    pk::test::handToChild(dir.path());
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto texts = pk::test::runWithoutRoot([&] {
        edit(file, [&] {
            logic.setRich(pk::rf_title, "Neu");
            logic.ok();
            logic.abbruch();
        });
        return dialogs.texts();
    });
    fs::permissions(dir.path(), fs::perms::owner_all);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(*texts, (std::vector<std::string>{"Es ist ein Fehler beim Speichern aufgetreten\n\r" +
                                                file + ": Permission denied"}));
    EXPECT_EQ(readBytes(file), before);
}

}  // namespace
