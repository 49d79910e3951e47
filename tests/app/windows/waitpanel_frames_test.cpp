// The wait panel's picture changes at most once per second however often the work ticks,
// and the panel sits 25 pixels below the middle of its window.
#include "app/waitpanel_frames.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(WaitPanelFrames, ChangesAtMostOncePerSecond) {
    std::chrono::steady_clock::time_point now{};
    pk::TWaitPanelFrames frames([&] { return now; });
    EXPECT_EQ(frames.frame(), 0);
    for (int i = 0; i < 99; ++i) {  // ticks every 10 ms for 990 ms
        now += 10ms;
        EXPECT_FALSE(frames.tick());
    }
    now += 10ms;
    EXPECT_TRUE(frames.tick());
    EXPECT_EQ(frames.frame(), 1);
    EXPECT_FALSE(frames.tick());  // the second counts from the change
    now += 999ms;
    EXPECT_FALSE(frames.tick());
    now += 1ms;
    EXPECT_TRUE(frames.tick());
    EXPECT_EQ(frames.frame(), 0);
    now += 5s;  // a long step changes the picture once, not five times
    EXPECT_TRUE(frames.tick());
    EXPECT_EQ(frames.frame(), 1);
    EXPECT_FALSE(frames.tick());

    frames.restart();  // shown again: the first picture for a full second
    EXPECT_EQ(frames.frame(), 0);
    now += 999ms;
    EXPECT_FALSE(frames.tick());
}

TEST(WaitPanelFrames, SitsCentredBelowTheMiddle) {
    pk::RPanelPlace place = pk::waitPanelPlace(600, 400, 96, 96);
    EXPECT_EQ(place.x, 252);
    EXPECT_EQ(place.y, 177);
}

}  // namespace
