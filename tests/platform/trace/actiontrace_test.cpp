/*
 * Tests TActionTrace. It keeps a header, the newest action and a ring of five recent actions in
 * debug.tmp in a given folder, rewriting the file from its start on each trace call. The tests
 * cover the ring's wrap, the kTraceMaxBytes cap, an older longer file, keeping or deleting at the
 * end, calls outside start and end, warnings through the dialog layer, concurrent callers, the
 * sequence wrap and the process-wide free functions.
 */
#include "platform/actiontrace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <thread>

#include "platform/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

using pk::testing::readBytes;
using pk::testing::TempFolder;
using pk::testing::writeBytes;

// Matches the dd.mm.yyyy hh:mm:ss stamp of each entry.
const std::string kStamp = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)";

class ActionTrace : public ::testing::Test {
  protected:
    // The scripted dialogs are installed for the fixture's life, so any warning is recorded.
    // Members are destroyed in reverse order, so trace goes before the scope, and the scope before
    // scripted.
    ActionTrace() { scope.emplace(scripted); }
    std::string traceFile() const { return dir.file("debug.tmp"); }

    TempFolder dir;
    pk::ScriptedDialogs scripted;
    std::optional<pk::ScopedDialogs> scope;
    pk::TActionTrace trace;
};

TEST_F(ActionTrace, FileHoldsHeaderNewestActionAndTheRing) {
    ASSERT_TRUE(trace.start("Plattenkiste 3.12a 64Bit RP: /opt WP: /data", dir.path()));
    trace.trace("Suche starten");
    trace.trace("Abspielen");
    // Entries carry their sequence number, and empty ring slots show as "-".
    const std::string expected =
        "Plattenkiste 3.12a 64Bit RP: /opt WP: /data\r\nletzte aktion: Abspielen\r\n"
        "->letzte Aktionen\r\n" +
        kStamp + R"( \(1\)> Suche starten\r\n)" + kStamp +
        R"( \(2\)> Abspielen\r\n-\r\n-\r\n-\r\n<-letzte Aktionen\r\n\(EOF\))";
    std::string bytes = readBytes(traceFile());
    ASSERT_GE(bytes.size(), 2u);
    // The file ends with two zero bytes, which dump leaves off.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string(2, '\0'));
    EXPECT_TRUE(std::regex_match(bytes.substr(0, bytes.size() - 2), std::regex(expected))) << bytes;
    EXPECT_EQ(trace.dump(), bytes.substr(0, bytes.size() - 2));
    EXPECT_TRUE(scripted.shown.empty());
}

TEST_F(ActionTrace, SixthEntryOverwritesSlotZero) {
    ASSERT_TRUE(trace.start("H", dir.path()));
    for (int i = 1; i <= 6; ++i)
        trace.trace("Aktion " + std::to_string(i));
    std::string expected = "H\r\nletzte aktion: Aktion 6\r\n->letzte Aktionen\r\n";
    // Entries are listed in slot order, not by time: slot 0 holds entry 6 and slots 1–4 hold
    // entries 2–5.
    for (int i : {6, 2, 3, 4, 5}) {
        expected +=
            kStamp + " \\(" + std::to_string(i) + "\\)> Aktion " + std::to_string(i) + "\r\n";
    }
    expected += R"(<-letzte Aktionen\r\n\(EOF\))";
    EXPECT_TRUE(std::regex_match(trace.dump(), std::regex(expected))) << trace.dump();
}

TEST_F(ActionTrace, LongContentIsCutAtTheCapWithoutEndMarker) {
    ASSERT_TRUE(trace.start("H", dir.path()));
    // 6000 characters exceed the cap, so the file is cut to exactly kTraceMaxBytes with no
    // "(EOF)".
    trace.trace(std::string(6000, 'x'));
    std::string bytes = readBytes(traceFile());
    EXPECT_EQ(bytes.size(), pk::kTraceMaxBytes);
    EXPECT_EQ(bytes.find("(EOF)"), std::string::npos);
    EXPECT_EQ(trace.dump(), bytes);
}

TEST_F(ActionTrace, OlderLongerFileIsOverwrittenFromItsStartOnly) {
    writeBytes(traceFile(), std::string(20000, 'A'));
    ASSERT_TRUE(trace.start("H", dir.path()));
    // start leaves an existing file untouched, and dump reads kTraceMaxBytes + 1 bytes of it.
    EXPECT_EQ(trace.dump(), std::string(pk::kTraceMaxBytes + 1, 'A'));
    trace.trace("neu");
    // The new content overwrites from the start without truncating, so the size stays 20000.
    EXPECT_EQ(readBytes(traceFile()).size(), 20000u);
    EXPECT_TRUE(trace.dump().ends_with("(EOF)"));
}

TEST_F(ActionTrace, EachCharacterIsWrittenAsItsLowByte) {
    ASSERT_TRUE(trace.start("Kopf ä", dir.path()));
    trace.trace("Größe €");
    std::string bytes = readBytes(traceFile());
    // Each character is written as its low byte: ä as 0xE4, ß as 0xDF and € (U+20AC) as 0xAC.
    // "Kopf \xE4\r\n" is the first 8 bytes.
    EXPECT_EQ(bytes.substr(0, 8), "Kopf \xE4\r\n");
    EXPECT_NE(bytes.find("letzte aktion: Gr\xF6\xDF"
                         "e \xAC\r\n"),
              std::string::npos);
    EXPECT_TRUE(trace.dump().starts_with("Kopf ä\r\n"));
}

TEST_F(ActionTrace, EndKeepsOrDeletesTheFile) {
    ASSERT_TRUE(trace.start("H", dir.path()));
    trace.trace("a");
    EXPECT_TRUE(trace.end(false));
    EXPECT_TRUE(std::filesystem::exists(traceFile()));  // what a crash leaves behind
    // end(false) keeps the file, and later calls neither dump nor write to it.
    EXPECT_EQ(trace.dump(), "debugdump fehler: debugdatei nicht offen!");
    trace.trace("nach dem Ende");
    EXPECT_EQ(readBytes(traceFile()).find("nach dem Ende"), std::string::npos);
    ASSERT_TRUE(trace.start("H", dir.path()));
    EXPECT_TRUE(trace.end(true));  // a normal program end
    EXPECT_FALSE(std::filesystem::exists(traceFile()));
    // A second end with nothing to delete still succeeds.
    EXPECT_TRUE(trace.end(true));  // nothing left to delete
    EXPECT_TRUE(scripted.shown.empty());
}

TEST_F(ActionTrace, NotStartedTraceDoesNothing) {
    EXPECT_EQ(trace.dump(), "debugdump fehler: debug nicht aktiv!");
    trace.trace("ins Leere");
    // Starting with an empty folder fails and leaves the trace inactive.
    EXPECT_FALSE(trace.start("H", ""));
    EXPECT_EQ(trace.dump(), "debugdump fehler: debug nicht aktiv!");
    // Ending a trace that never started must not delete a "debug.tmp" of the working folder.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    writeBytes("debug.tmp", "fremd");
    // end succeeds without deleting the working folder's debug.tmp.
    EXPECT_TRUE(trace.end(true));
    EXPECT_TRUE(std::filesystem::exists(traceFile()));
    std::filesystem::current_path(previous);
    EXPECT_TRUE(scripted.shown.empty());
}

TEST_F(ActionTrace, StartAndEndFailuresWarn) {
    EXPECT_FALSE(trace.start("H", dir.file("fehlt")));
    ASSERT_EQ(scripted.shown.size(), 1u);
    EXPECT_EQ(scripted.shown[0].kind, pk::MessageKind::Warning);
    // The warning joins the fixed text and the system error text with "\r".
    EXPECT_EQ(scripted.shown[0].text, "Debug_Init Fehler!\rNo such file or directory");
    ASSERT_TRUE(trace.start("H", dir.path()));
    std::filesystem::remove(traceFile());
    // A non-empty folder now stands where the file was, so deleting it fails.
    std::filesystem::create_directories(dir.file("debug.tmp/voll"));
    EXPECT_FALSE(trace.end(true));
    ASSERT_EQ(scripted.shown.size(), 2u);
    EXPECT_EQ(scripted.shown[1].text, "Debug_Done Fehler beim Löschen der Debugdatei!");
}

TEST_F(ActionTrace, EntriesFromManyThreadsStayWhole) {
    ASSERT_TRUE(trace.start("H", dir.path()));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 200; ++i)
                trace.trace("Thread " + std::to_string(t));
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Any interleaving must still leave five whole entries.
    const std::string entry = kStamp + R"( \(\d+\)> Thread \d\r\n)";
    std::smatch match;
    const std::string content = trace.dump();
    ASSERT_TRUE(
        std::regex_match(content, match,
                         std::regex("H\r\nletzte aktion: Thread \\d\r\n->letzte Aktionen\r\n"
                                    "(" +
                                    entry + "){5}<-letzte Aktionen\r\n\\(EOF\\)")))
        << content;
    // 800 calls numbered from 1 reach 800, so no sequence number was lost to a race.
    EXPECT_NE(content.find("(800)> "), std::string::npos);
}

TEST(ActionTraceSequence, WrapsBeforeReachingTheLargestInteger) {
    EXPECT_EQ(pk::nextTraceSequence(0), 1);
    // The sequence wraps to 0 at 2147483646, one below the largest int, and a negative value
    // restarts at 0.
    EXPECT_EQ(pk::nextTraceSequence(2147483645), 2147483646);
    EXPECT_EQ(pk::nextTraceSequence(2147483646), 0);
    EXPECT_EQ(pk::nextTraceSequence(-5), 0);
}

TEST(ActionTraceGlobal, ProcessWideTraceRunsThroughTheFreeFunctions) {
    TempFolder dir;
    EXPECT_EQ(pk::traceDump(), "debugdump fehler: debug nicht aktiv!");
    // A folder given with a trailing slash works too.
    ASSERT_TRUE(pk::traceStart("Global", dir.path() + "/"));
    pk::trace("Programmende: Shutdown (Debug)");
    EXPECT_NE(pk::traceDump().find("letzte aktion: Programmende: Shutdown (Debug)"),
              std::string::npos);
    EXPECT_TRUE(pk::traceEnd(true));
    EXPECT_FALSE(std::filesystem::exists(dir.file("debug.tmp")));
}

}  // namespace
