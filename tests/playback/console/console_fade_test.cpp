// Crossfades and volume fades against player windows of the test's own, with a fast clock.
#include <gtest/gtest.h>

#include "playback/console/console_format.h"
#include "playback/console/console_messages.h"
#include "tests/playback/console/console_fixture.h"

namespace pk::test {
namespace {

using Volumes = std::vector<int64_t>;

// The volumes both decks get for each fader position of `positions`.
std::pair<Volumes, Volumes> lawFor(const std::vector<int32_t>& positions, bool knockout) {
    std::pair<Volumes, Volumes> out;
    for (int32_t f : positions) {
        const RDeckVolumes v = crossfaderlaw(100, 30, knockout, f, 255);
        out.first.push_back(v.player1);
        out.second.push_back(v.player2);
    }
    return out;
}

// Whether `part` occurs in `all` as one run.
bool containsRun(const Volumes& all, const Volumes& part) {
    return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

TEST_F(ConsoleTest, CrossfadeSendsTheLawForEveryStepAndHandsOverTheDecks) {
    serveDecks();
    one_->status = 1;
    ASSERT_EQ(mpc_->faderpos(), 100);
    const int64_t before = clock_.now;
    mpc_->docrossfade(false);
    EXPECT_EQ(mpc_->faderpos(), -100);
    std::vector<int32_t> positions;
    for (int32_t f = 98; f >= -100; f -= 2) {
        positions.push_back(f);
    }
    const auto [p1, p2] = lawFor(positions, false);
    EXPECT_TRUE(containsRun(one_->values(122), p1));
    EXPECT_TRUE(containsRun(two_->values(122), p2));
    EXPECT_EQ(view_.fader.size(), 100u);
    // 100 ms after starting Player2, 100 steps of 30.24 ms (ticked in whole ms), 100 ms after.
    EXPECT_EQ(clock_.now - before, 100 + 100 * 31 + 100);
    const auto commands = [](FakePlayer& p, int64_t id) {
        int n = 0;
        for (const RMessage& m : p.messages()) {
            n += m.msg == winmsg::kWmCommand && m.wparam == id;
        }
        return n;
    };
    EXPECT_EQ(commands(*two_, 40045), 1);  // the silent deck was started
    EXPECT_EQ(commands(*one_, 40046), 1);  // the old deck paused
    EXPECT_EQ(mpc_->target(), kTargetPlayer1);
    EXPECT_EQ(mpc_->deckmode(), 1);
    EXPECT_TRUE(mpc_->idle());
}

TEST_F(ConsoleTest, CrossfadeMirrorsTheStartPositionAndSkipsTheCentre) {
    serveDecks();
    mpc_->setfaderpos(40);
    mpc_->docrossfade(true);
    EXPECT_EQ(mpc_->faderpos(), -40);
    view_.fader.clear();
    mpc_->setfaderpos(0);
    mpc_->docrossfade(true);
    EXPECT_EQ(view_.fader, (std::vector<int32_t>{0}));  // only the set above
}

TEST_F(ConsoleTest, KnockoutSlowsNearTheCentrePausesAndActsOnce) {
    serveDecks();
    mpc_->setknockout(true);
    const int64_t before = clock_.now;
    mpc_->docrossfade(true);
    std::vector<int32_t> expected;
    for (int32_t t = -98; t <= -10; t += 2) {
        expected.push_back(t);
    }
    for (int32_t t = -9; t <= 0; ++t) {
        expected.push_back(t);
    }
    for (int32_t t = 2; t <= 100; t += 2) {
        expected.push_back(t);
    }
    EXPECT_EQ(view_.fader, expected);
    EXPECT_EQ(clock_.now - before, 100 + 432 + 100);  // start, centre pause, end
    EXPECT_FALSE(mpc_->knockout());
    EXPECT_FALSE(view_.knockout);
    EXPECT_TRUE(containsRun(one_->values(122), {0, 0}));  // inner volume 0 at the centre

    konfig().knockout_nullzeit = 0;
    mpc_->setknockout(true);
    const int64_t second = clock_.now;
    mpc_->docrossfade(true);
    EXPECT_EQ(clock_.now - second, 200);
    EXPECT_EQ(mpc_->faderpos(), 100);
}

TEST_F(ConsoleTest, AcceleratedCrossfadeSpeedsUpThenSlowsDown) {
    serveDecks();
    konfig().fade_beschleunigung = true;
    const int64_t before = clock_.now;
    mpc_->docrossfade(false);
    const int64_t accelerated = clock_.now - before;
    EXPECT_LT(accelerated, 3300);  // faster on the way to the centre, back to speed after
    EXPECT_EQ(mpc_->faderpos(), -100);
}

TEST_F(ConsoleTest, FadeSpeedOutOfRangeWarnsAndDoesNothing) {
    serveDecks();
    konfig().FadeSpeed_autofade = 11;
    mpc_->docrossfade(false);
    konfig().FadeSpeed_volumefade = 0;
    mpc_->Dovolumefade(-1, 0, false);
    EXPECT_EQ(dialogs_.texts(),
              (std::vector<std::string>{consolemsg::kAutofadeSpeed, consolemsg::kVolumefadeSpeed}));
    EXPECT_EQ(mpc_->faderpos(), 100);
    EXPECT_EQ(mpc_->volumefaderpos(), 100);
    EXPECT_TRUE(mpc_->idle());
}

TEST_F(ConsoleTest, FadeOutRemembersTheVolumeAndFadeInReturnsToIt) {
    serveDecks();
    one_->status = 1;
    mpc_->mpctimerTimer();  // the tick finds the windows the volumes go to
    mpc_->setvolumefaderpos(80);
    one_->clear();
    controls_->btnfadeout();
    EXPECT_EQ(mpc_->volumefaderpos(), 0);
    EXPECT_EQ(mpc_->betriebslautstaerke(), 80);
    const Volumes sent = one_->values(122);
    ASSERT_FALSE(sent.empty());

    EXPECT_EQ(sent.front(), 199);  // master 78: 198.9
    EXPECT_EQ(sent.back(), 0);
    EXPECT_EQ(one_->messages().back(), (RMessage{winmsg::kWmCommand, 40046, 40046}));
    EXPECT_EQ(konfig().FADER_VOL_AUSSEN, 0);

    controls_->btnfadein();
    EXPECT_EQ(mpc_->volumefaderpos(), 80);
    EXPECT_EQ(one_->values(122).back(), 204);

    mpc_->setbetriebslautstaerke(0);
    controls_->btnfadein();
    EXPECT_EQ(dialogs_.texts(), (std::vector<std::string>{consolemsg::kNoOperatingVolume}));
}

TEST_F(ConsoleTest, OverridesAndLoudestVolume) {
    serveDecks();
    mpc_->mpctimerTimer();
    mpc_->setfaderpos(-100);
    controls_->btnjumpdown(TMouseButton::left);  // Player1 is heard alone while held
    EXPECT_EQ(one_->values(122).back(), 255);
    EXPECT_EQ(two_->values(122).back(), 0);
    controls_->btnjumpup();
    EXPECT_EQ(one_->values(122).back(), 0);
    EXPECT_EQ(two_->values(122).back(), 255);
    mpc_->setfaderpos(0);
    controls_->btnlautdown(TMouseButton::left);  // both at the loudest since the reset
    EXPECT_EQ(one_->values(122).back(), 76);
    EXPECT_EQ(two_->values(122).back(), 76);
}

}  // namespace
}  // namespace pk::test
