// The stream information caption, its file, and the caption read by another program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/winmsg/winmsg.h"
#include "platform/winmsg/winmsg_serve_thread.h"
#include "playback/streaminfo/streaminfo_messages.h"
#include "playback/streaminfo/streaminfo_unit.h"
#include "tests/winmsg/bus_fixture.h"

namespace pk {
namespace {

// Reads the whole file in binary mode, so the comparison sees the exact bytes and the CR LF line
// ending.
std::string readall(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(StreamInfoText, SeparatorsOnlyBesideNonEmptyPrefixAndSuffix) {
    const struct {
        const char* vorn;
        const char* hinten;
        const char* expected;
    } cases[] = {
        {"Radio", "", "Radio - Titel"},
        {"", "live", "Titel - live"},
        {"Radio", "live", "Radio - Titel - live"},
        {"", "", "Titel"},
    };
    // A " - " separator appears only next to a non-empty prefix or suffix. For example, ("Radio",
    // "") gives "Radio - Titel", and two empty parts leave just "Titel".
    for (const auto& c : cases) {
        EXPECT_EQ(streaminfotext(c.vorn, "Titel", c.hinten), c.expected);
    }
}

// The sign of the fader picks the deck. Any positive value (1 or 100) gives the first title, and
// zero or a negative value gives the second.
TEST(StreamInfoText, TheAudibleDeckFollowsTheFader) {
    EXPECT_EQ(audibletitle("eins", "zwei", 1), "eins");
    EXPECT_EQ(audibletitle("eins", "zwei", 100), "eins");
    EXPECT_EQ(audibletitle("eins", "zwei", 0), "zwei");
    EXPECT_EQ(audibletitle("eins", "zwei", -100), "zwei");
}

// Each test gets a fresh config and a fresh unit on top of the bus fixture, whose root_ folder
// receives the info file.
class StreamInfoTest : public BusTest {
  protected:
    RKonfig cfg;
    TStreamInfo info;
};

TEST_F(StreamInfoTest, CaptionChangesOnlyWhenTheTextDoesAndTheFileFollowsIt) {
    const std::string file = root_ + "/jetzt läuft.txt";
    cfg.sitext_vorn = "Plattenkiste";
    cfg.streaminfdateiaktiv = true;
    // The padding spaces must be trimmed, because the file is read back from the unpadded path.
    cfg.streaminfdatei = "  " + file + " ";
    EXPECT_EQ(info.caption(), "Titel Stream Informationen - warte auf Player");
    // update returns true because the caption changed. Fader 50 picks the first deck's title, and
    // the configured prefix goes in front of it with " - ".
    EXPECT_TRUE(info.update("Künstler - Erste Stille", "zwei", 50, cfg));
    EXPECT_EQ(info.caption(), "Plattenkiste - Künstler - Erste Stille");
    // The file holds the caption with the umlaut as a single byte, plus CR LF, whereas caption()
    // keeps the source string form.
    EXPECT_EQ(readall(file), "Plattenkiste - K\xFCnstler - Erste Stille\r\n");

    // With the file removed, the next line shows that repeating the same text reports no change
    // and writes nothing.
    std::filesystem::remove(file);
    EXPECT_FALSE(info.update("Künstler - Erste Stille", "zwei", 50, cfg));
    EXPECT_FALSE(std::filesystem::exists(file));  // unchanged text: the file is left alone

    cfg.streaminfdateiaktiv = false;
    // Fader -3 selects the second deck. File output is off now, so the file does not come back.
    EXPECT_TRUE(info.update("eins", "zwei", -3, cfg));
    EXPECT_EQ(info.caption(), "Plattenkiste - zwei");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The folder "fehlt" does not exist, so the write fails, but update still reports the change and
// sets the caption.
TEST_F(StreamInfoTest, FileErrorsAreIgnored) {
    cfg.streaminfdateiaktiv = true;
    cfg.streaminfdatei = root_ + "/fehlt/info.txt";
    EXPECT_TRUE(info.update("eins", "zwei", 10, cfg));
    EXPECT_EQ(info.caption(), "eins");
    // The write helper itself reports the failure by returning false.
    EXPECT_FALSE(writestreaminfofile(cfg.streaminfdatei, "x"));
}

TEST_F(StreamInfoTest, OtherProgramsReadTheCaptionOverTheBus) {
    // The server answers bus queries for the class name with the unit's caption. It has to start
    // before the queries below and is stopped at the end.
    winmsg::ThreadedWindowServer server(info);
    std::string error;
    ASSERT_TRUE(server.start(streaminfomsg::kClassName, error)) << error;
    EXPECT_EQ(winmsg::getWindowText(streaminfomsg::kClassName),
              "Titel Stream Informationen - warte auf Player");
    info.update("Künstler - Titel", "", 100, cfg);
    // The text served over the bus follows update without a restart.
    EXPECT_EQ(winmsg::getWindowText(streaminfomsg::kClassName), "Künstler - Titel");
    EXPECT_FALSE(winmsg::showWindow(winmsg::findWindow(streaminfomsg::kClassName),
                                    winmsg::ShowState::normal));
    server.stop();
}

}  // namespace
}  // namespace pk
