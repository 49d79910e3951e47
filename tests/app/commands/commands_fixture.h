/*
 * Provides a scripted main window and a test fixture that runs the main window's commands against
 * a real index and result grid. FakeWindow answers each host query from a public field the test
 * sets, and logs each host action into a vector the test can check afterwards. CommandsTest::SetUp
 * writes three music files and starts a trace. build() then indexes the rows, fills result_
 * through search(), and only then creates TMainCommands. That object's program runs, pauses and
 * link openings are only recorded. The window's rerunSearch calls back into the fixture's search,
 * so rows removed from the index drop out of result_.
 */
#pragma once
// The main window's commands over a real index of real files, a real player protocol whose
// programs are only recorded, scripted dialogs and a window of the test's own.
#include <sys/stat.h>

#include <memory>

#include "app/maincommands.h"
#include "platform/actiontrace.h"
#include "platform/statusdlg.h"
#include "tests/playback/players/protocol_fixture.h"
#include "tests/search/search_test_util.h"

namespace pk::test {

class FakeWindow : public TMainCommandHost {
  public:
    int32_t current = 0;
    std::vector<int32_t> selected;
    bool visible = true;
    bool enabled = true;
    bool reading = false;
    bool shown = false;  // the internal playlist window
    std::string appendError;
    std::vector<std::string> playlist;  // path|display|info
    std::vector<std::string> events;
    std::vector<std::vector<std::string>> clipboard;
    // Returned unchanged by chooseClipboardScope, so a test sets it to script the user's answer.
    int choice = cc_geschlossen;
    std::vector<std::string> pictures;
    std::vector<int32_t> infoBoxes;
    TStatusdlgModel status;
    std::function<void()> search;

    int32_t currentRow() override { return current; }
    // Besides moving the current row, every row set is logged in order, so a test can see each row
    // a command stepped through.
    void setCurrentRow(int32_t row) override {
        current = row;
        selected.push_back(row);
    }
    void focusGrid() override { events.push_back("focus"); }
    bool mainWindowVisible() override { return visible; }
    bool mainWindowEnabled() override { return enabled; }
    void showWaitPanel() override { events.push_back("wait on"); }
    void hideWaitPanel() override { events.push_back("wait off"); }
    void tickWaitPanel() override { events.push_back("tick"); }
    bool playlistShown() override { return shown; }
    // An empty appendError means success. Any other text is handed back as the error and nothing
    // is added, which lets a test make the internal playlist refuse files.
    bool appendToPlaylist(const std::string& path, const std::string& display,
                          const std::string& info, std::string& error) override {
        error = appendError;
        if (!appendError.empty()) {
            return false;
        }
        playlist.push_back(path + "|" + display + "|" + info);
        return true;
    }
    void stopInfoThread() override { events.push_back("info stop"); }
    void startInfoThread() override { events.push_back("info start"); }
    bool infoThreadReading() override { return reading; }
    // search must hold a target before this is called, or std::function throws; SetUp points it at
    // the fixture's own search.
    void rerunSearch() override {
        events.push_back("search");
        search();
    }
    std::string hitCountText() override { return "3 Dat."; }
    void putFilesOnClipboard(const std::vector<std::string>& files) override {
        clipboard.push_back(files);
    }
    int chooseClipboardScope() override { return choice; }
    void showPicture(const std::string& path) override { pictures.push_back(path); }
    void showInfoBox(int32_t row) override { infoBoxes.push_back(row); }
    TStatusdlg& statusDialog() override { return status; }
    void consoleMonitorOff() override { events.push_back("monitor off"); }
    void consoleContinuousPlay() override { events.push_back("continuous"); }
};

class CommandsTest : public ProtocolTest {
  protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        initfiletypes("", "", "");
        konfig().DOWNLOADDIR = root_ + "/download";
        // idx receives the index files written by build(); musik holds the three test files.
        mkdir((root_ + "/idx").c_str(), 0700);
        mkdir((root_ + "/musik").c_str(), 0700);
        for (const char* name : {"eins.mp3", "zwei.mp3", "drei.mp3"}) {
            // Each file's content is its own name. files_[0..2] then line up with rows 0..2 of the
            // default index, which the tests rely on when comparing launcher arguments.
            files_.push_back(writeFile(std::string("musik/") + name, name));
        }
        // The trace is started here so that traced() can search what the commands log.
        ASSERT_TRUE(traceStart("Test", root_ + "/"));
        window_.search = [this] { search(); };
    }
    void TearDown() override {
        // commands_ goes first because it holds the protocol pointer and references to result_ and
        // window_, which must still exist while it is torn down.
        commands_.reset();
        traceEnd(true);
        ProtocolTest::TearDown();
    }

    // The index of the files (or of the rows given) and the grid showing all of them.
    void build(std::vector<searchtest::Row> rows = {}) {
        // The default rows keep the order Eins, Zwei, Drei with no extra subfields, so result row
        // r plays files_[r].
        if (rows.empty()) {
            rows = {{"Eins", files_[0], {}}, {"Zwei", files_[1], {}}, {"Drei", files_[2], {}}};
        }
        ASSERT_TRUE(searchtest::buildIndex(index_, root_ + "/idx/", "Testindex", rows));
        // The grid is filled before TMainCommands is created, so the commands start with all rows
        // shown.
        search();
        RMainCommandEnv env;
        env.startPath = root_;
        env.launcher = &launcher_;
        // The program name and then its arguments are appended flat to chooser_. The call reports
        // chooserAnswers_, which is true unless a test changes it.
        env.runAndWait = [this](const std::string& program, const std::vector<std::string>& args) {
            chooser_.push_back(program);
            chooser_.insert(chooser_.end(), args.begin(), args.end());
            return chooserAnswers_;
        };
        // Pauses are recorded instead of waited out, so a test can check their count and length
        // without slowing down.
        env.sleep = [this](int64_t ms) { sleeps_.push_back(ms); };
        env.openLink = [this](const std::string& link) {
            links_.push_back(link);
            return true;
        };
        commands_ = std::make_unique<TMainCommands>(result_, protocol_.get(), window_, env);
    }
    // What a search finds: every row the index still holds.
    void search() {
        result_.clear();
        for (int64_t r = 0; r < index_.rowcount(); ++r) {
            // Rows the index no longer holds are skipped, so a removal shows up on the next
            // search; each hit is labelled with column 0 of its row.
            if (index_.db_checkrow(r)) {
                result_.addhit(r, index_.getcell(0, r));
            }
        }
        result_.removetrailingempty();
    }
    // Matches a substring anywhere in the whole trace dump, so one call checks one logged line.
    bool traced(const std::string& text) const {
        return traceDump().find(text) != std::string::npos;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int32_t r = 0; r < result_.rowcount(); ++r) {
            out.push_back(result_.displayname(r));
        }
        return out;
    }

    TDbDynGrid index_{"Backupgrid"};
    // Declared after index_ because it is built from it, and members are initialised in
    // declaration order.
    TResultGrid result_{index_};
    FakeWindow window_;
    std::vector<std::string> files_;
    std::vector<std::string> chooser_;
    bool chooserAnswers_ = true;
    std::vector<int64_t> sleeps_;
    std::vector<std::string> links_;
    std::unique_ptr<TMainCommands> commands_;
};

}  // namespace pk::test
