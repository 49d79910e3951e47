/*
 * Tests the pure helpers behind pkplayer. They cover parsing of the /CLASS= and /ADD switches, URL
 * detection and the path forms handed to the engine, window-text composition, and per-class audio
 * settings read from ini text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pkplayer/player_args.h"
#include "pkplayer/player_paths.h"
#include "pkplayer/player_settings.h"
#include "pkplayer/player_title.h"

namespace pkplayer {
namespace {

struct ArgsCase {
    std::vector<std::string> argv;
    std::string className;
    bool add;
    std::vector<std::string> files;
};

TEST(PlayerArgs, ClassSwitchInEveryFormTheCallersProduce) {
    // The class may be quoted in one argument, unquoted with spaces, or split over several
    // arguments, and the switches may be lower case. An empty or missing class gives
    // kDefaultClass.
    const ArgsCase cases[] = {
        {{"/CLASS=\"Winamp v1.x\"", "/ADD", "a.mp3"}, "Winamp v1.x", true, {"a.mp3"}},
        {{"/CLASS=Winamp v1.x (2)", "x.ogg"}, "Winamp v1.x (2)", false, {"x.ogg"}},
        {{"/CLASS=", "\"PrePlayer\"", "\"/m/a b.ogg\""}, "PrePlayer", false, {"/m/a b.ogg"}},
        {{"/class=\"Winamp", "v1.x", "(2)\"", "/add", "f"}, "Winamp v1.x (2)", true, {"f"}},
        {{"/CLASS=PrePlayer", "/ADD", "/musik/Grüße.mp3"}, "PrePlayer", true, {"/musik/Grüße.mp3"}},
        {{}, kDefaultClass, false, {}},
        {{"/CLASS="}, kDefaultClass, false, {}},
        {{"/CLASS=\"\"", "a", "b"}, kDefaultClass, false, {"a", "b"}},
    };
    for (const auto& c : cases) {
        const RPlayerArgs args = parseArgs(c.argv);
        // The argument count is streamed to tell cases apart, since several share the default
        // class name.
        EXPECT_EQ(args.className, c.className) << c.argv.size();
        EXPECT_EQ(args.add, c.add) << c.className;
        EXPECT_EQ(args.files, c.files) << c.className;
    }
}

TEST(PlayerPaths, UrlsAndProtocolPrefixesAreRecognised) {
    // Only a scheme at the very start counts. A colon followed by a space, or a single drive
    // letter, is a plain file name.
    const std::pair<const char*, bool> cases[] = {
        {"http://example.org/a.mp3", true},
        {"ytdl:abc", true},
        {"ytdl:", true},
        {"av://lavfi:sine", true},
        {"lavf://file:x", true},
        {"memory://abc", true},
        {"edl:///x", true},
        {"file:/etc/passwd", true},
        {"/musik/a.mp3", false},
        {"/musik/http://x.mp3", false},
        {"./ytdl:x", false},
        {"Mix: Teil 1.mp3", false},
        {"C:\\Musik\\a.mp3", false},
        {"track.ogg", false},
        {"--ao=pcm", false},
        {"", false},
    };
    for (const auto& [text, url] : cases) {
        EXPECT_EQ(looksLikeUrl(text), url) << text;
    }
}

TEST(PlayerPaths, EveryPathReachesTheEngineAsAFile) {
    // Relative and option-like names gain "./", so the engine cannot read them as an option or a
    // protocol.
    EXPECT_EQ(mpvFileArgument("/m/a.ogg"), "/m/a.ogg");
    EXPECT_EQ(mpvFileArgument("a.ogg"), "./a.ogg");
    EXPECT_EQ(mpvFileArgument("--start=10"), "./--start=10");
    EXPECT_EQ(mpvFileArgument("ytdl:x"), "./ytdl:x");
    // absolutePath joins a relative name to the folder without doubling the slash when the folder
    // is "/".
    EXPECT_EQ(absolutePath("a b/ä.ogg", "/home/u"), "/home/u/a b/ä.ogg");
    EXPECT_EQ(absolutePath("x", "/"), "/x");
    EXPECT_EQ(absolutePath("/abs", "/home/u"), "/abs");
}

TEST(PlayerTitle, WindowTextNamesTheEntry) {
    // Artist and title join with " - "; a missing artist leaves the title alone. A missing title
    // falls back to the file name with only its last extension removed. Blank tags count as
    // missing.
    EXPECT_EQ(composeWindowText(1, "Künstler", "Titel", "/m/x.ogg"), "1. Künstler - Titel");
    EXPECT_EQ(composeWindowText(12, "", "Nur Titel", "/m/x.ogg"), "12. Nur Titel");
    EXPECT_EQ(composeWindowText(3, "Band", "", "/m/Grüße.aus.mp3"), "3. Grüße.aus");
    EXPECT_EQ(composeWindowText(2, " ", " ", "noext"), "2. noext");
}

TEST(PlayerSettings, AudioOutputPerClassAndTheEnvironmentOverride) {
    // The ini text mixes a ";" comment, CRLF and LF line ends, spaces around "=", a key in
    // different case, an unknown key and a line without "=".
    const AudioSettings settings = parseAudioSettings(
        "; pkplayer\n[PrePlayer]\r\naudio-output = alsa\r\nAudio-Device=alsa/hw:1\n"
        "[Winamp v1.x]\naudio-device=pulse/x\nunknown=1\norphan\n");
    const RAudioChoice pre = chooseAudio(nullptr, settings, "PrePlayer");
    EXPECT_EQ(pre.output, "alsa");
    EXPECT_EQ(pre.device, "alsa/hw:1");
    EXPECT_EQ(chooseAudio(nullptr, settings, "Winamp v1.x").device, "pulse/x");
    // A class with no section gets an empty output.
    EXPECT_EQ(chooseAudio(nullptr, settings, "Winamp v1.x (2)").output, "");
    // A non-empty environment value replaces the output and clears the device; an empty one leaves
    // the ini choice in place.
    const RAudioChoice forced = chooseAudio("null", settings, "PrePlayer");
    EXPECT_EQ(forced.output, "null");
    EXPECT_EQ(forced.device, "");
    EXPECT_EQ(chooseAudio("", settings, "PrePlayer").device, "alsa/hw:1");
}

}  // namespace
}  // namespace pkplayer
