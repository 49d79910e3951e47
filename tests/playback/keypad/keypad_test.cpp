// The keypad's slot table, press detection and actions.
#include <gtest/gtest.h>

#include <map>

#include "platform/scripted_dialogs.h"
#include "playback/keypad/keypad_unit.h"
#include "tests/playback/streaminfo/fake_console.h"

namespace pk {
namespace {

// Key states for the keypad, served from a map, with a log of whether each read was global.
class FakeKeys : public TKeyStates {
  public:
    bool enabled = true;
    bool active = true;
    std::map<int32_t, int32_t> states;
    std::vector<bool> globals;

    bool mainwindowenabled() override { return enabled; }
    bool applicationactive() override { return active; }
    int32_t keystate(int32_t key, bool global) override {
        globals.push_back(global);
        // Keys never set read as 0, because operator[] inserts them.
        return states[key];
    }
};

class KeypadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // init only succeeds with keypad_aktiv set; an RKonfig left as constructed makes it return
        // false.
        cfg.keypad_aktiv = true;
        ASSERT_TRUE(keypad.init(cfg));
        keypad.tick(keys, console, false);  // the first tick only reads the states
    }
    // Toggles a key as the focus-only polling reports it.
    void toggle(int32_t key) { keys.states[key] ^= 1; }

    RKonfig cfg;
    TKeypad keypad;
    FakeKeys keys;
    FakeConsole console;
    ScriptedDialogs dialogs_;
    ScopedDialogs scope_{dialogs_};
};

TEST_F(KeypadTest, SlotTableHoldsFifteenKeysAndSixEmptySlots) {
    const int32_t expected[] = {96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 110,
                                111, 106, 109, 107, 0,   0,   0,   0,   0,   0};
    for (int i = 0; i < kKeypadSlots; ++i) {
        // 21 slots: 15 keypad keys in table order, then 6 empty slots with key 0.
        EXPECT_EQ(keypad.slots()[static_cast<size_t>(i)].key, expected[i]) << i;
    }
    TKeypad fresh;
    RKonfig off;
    EXPECT_FALSE(fresh.init(off));
    // A keypad that failed init has never read a key, so each slot's previous is kKeyNotRead.
    EXPECT_EQ(fresh.slots()[3].previous, kKeyNotRead);
}

TEST_F(KeypadTest, EveryKeyRunsItsAction) {
    console.statuses = {0, 1, 3, 0};
    console.operating = 40;
    console.master = 60;
    // Key 107 passes this percentage as the fade's second argument, and key 109 passes the
    // operating volume 40.
    konfig().Fadeproz_volumefadeout = 5;
    const struct {
        int32_t key;
        std::vector<std::string> calls;
    } cases[] = {
        {96, {"crossfade 0"}},
        {97, {"stop 2"}},
        {98, {"tick", "play 2"}},
        {99, {"prevnext 2 1"}},
        {100, {}},
        {101, {}},
        {102, {"prevnext 2 -1"}},
        {103, {"stop 1"}},
        {104, {"tick", "pause 1"}},
        {105, {"prevnext 1 1"}},
        {110, {"knockout 1"}},
        {111, {}},
        {106, {"prevnext 1 -1"}},
        {109, {"volumefade 1 40 0"}},
        {107, {"volumefade -1 5 0"}},
    };
    for (const auto& c : cases) {
        // A fresh console per key means each case sees only the calls from its own key, while the
        // keypad keeps each slot's previous state from one case to the next.
        FakeConsole fresh;
        fresh.statuses = console.statuses;
        fresh.operating = console.operating;
        fresh.master = console.master;
        // One toggle is one state change, and each state change fires the key's action once. Keys
        // 100, 101 and 111 fire nothing.
        toggle(c.key);
        keypad.tick(keys, fresh, false);
        EXPECT_EQ(fresh.calls(), c.calls) << c.key;
    }
    // Resets the global setting for other tests.
    konfig().Fadeproz_volumefadeout = 0;
    EXPECT_TRUE(dialogs_.texts().empty());
}

TEST_F(KeypadTest, FadeKeysNeedAKnownOperatingVolumeOrAMasterVolume) {
    console.operating = 0;
    toggle(109);
    keypad.tick(keys, console, false);
    console.master = 0;
    toggle(107);
    keypad.tick(keys, console, false);
    // Key 109 with operating volume 0 and key 107 with master 0 call nothing on the console. The
    // two presses together show one message.
    EXPECT_TRUE(console.calls().empty());
    EXPECT_EQ(dialogs_.texts(),
              std::vector<std::string>{
                  "Bitte ziehen Sie den Fader ersteinmal manuell auf Ihre Betriebslautstäke und "
                  "führen Sie einen FadeOut durch damit Ihre Betriebslautstärke bekannt ist!"});
}

TEST_F(KeypadTest, WithoutFocusNothingFiresAndKeysToggledMeanwhileStaySilent) {
    keys.active = false;
    toggle(97);
    // The tick reads state while the application has no focus, but fires nothing.
    keypad.tick(keys, console, false);
    toggle(103);
    keypad.tick(keys, console, false);
    keys.active = true;
    // After focus returns, changes made while it was gone are already the previous states, so they
    // stay silent.
    keypad.tick(keys, console, false);
    EXPECT_TRUE(console.calls().empty());
    toggle(97);
    keypad.tick(keys, console, false);
    EXPECT_EQ(console.calls(), std::vector<std::string>{"stop 2"});
}

TEST_F(KeypadTest, ADisabledMainWindowMakesTheNextTickOnlyRead) {
    keys.enabled = false;
    toggle(97);
    keypad.tick(keys, console, false);
    keys.enabled = true;
    keypad.tick(keys, console, false);
    EXPECT_TRUE(console.calls().empty());
    // Slot 1 holds key 97. The disabled tick still recorded its state 1, so the enabled tick sees
    // no change.
    EXPECT_EQ(keypad.slots()[1].previous, 1);
}

TEST_F(KeypadTest, GlobalPollingFiresOnlyWhenTheKeyGoesDown) {
    keys.globals.clear();
    keys.active = false;  // global polling ignores the focus
    keys.states[97] = 1;
    // Global polling reads with global = true and ignores the application's focus.
    keypad.tick(keys, console, true);
    keys.states[97] = 0;
    keypad.tick(keys, console, true);
    // Only the down state fires; the release fires nothing.
    EXPECT_EQ(console.calls(), std::vector<std::string>{"stop 2"});
    EXPECT_TRUE(keys.globals.front());
}

TEST_F(KeypadTest, AFailedPlayerStartEndsTheTick) {
    console.startsucceeds = false;
    toggle(96);
    toggle(97);
    // Key 96's start fails, and the tick ends before key 97's slot is handled.
    keypad.tick(keys, console, false);
    EXPECT_TRUE(console.calls().empty());
    console.startsucceeds = true;
    keypad.tick(keys, console, false);  // the unprocessed slot fires now
    EXPECT_EQ(console.calls(), std::vector<std::string>{"stop 2"});
}

TEST(KeypadKillkey, SwallowsKeypadKeysAndNumLock) {
    for (int32_t key : {96, 105, 111, 144}) {
        int32_t k = key;
        // killkey reports keypad keys 96 to 111 and key 144 as swallowed and sets them to 0. The
        // neighbours 95, 112 and 143 and Enter (13) are left as they are.
        EXPECT_TRUE(killkey(k)) << key;
        EXPECT_EQ(k, 0);
    }
    for (int32_t key : {95, 112, 13, 143}) {
        int32_t k = key;
        EXPECT_FALSE(killkey(k)) << key;
        EXPECT_EQ(k, key);
    }
}

}  // namespace
}  // namespace pk
