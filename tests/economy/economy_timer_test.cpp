/*
 * Checks how a countdown words its remaining time in a long and a short form, and that it reports
 * its end once.
 */
#include "economy/economy_timer.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace orb {
namespace {

TEST(EconomyTimerTest, ItWordsWhatIsLeftAndEndsOnce) {
    TestEngine test;
    EconomyTimer& timer = *EconomyTimer::AddTimer(&Scene::Create("Timer"), 0);
    // 90061 s are 1 day, 1 hour, 1 minute and 1 second; the long form then names only the day.
    const std::tuple<float, const char*, const char*> cases[] = {
        {90061, "1 day", "1d:1h"}, {3725, "1h:02m:05s", "1h:2m"}, {65, "1m:05s", "1m:05s"}, {5, "5s", "0m:05s"}};
    for (const auto& [seconds, longText, shortText] : cases) {
        timer.ResetTimer(seconds);
        timer.StartTimer();
        test.RunFrames();
        EXPECT_EQ(timer.GetTimeRemaining(), longText);
        EXPECT_EQ(timer.GetTimeRemainingShortened(), shortText);
    }

    int endings = 0;
    timer.OnTimerFinished.Subscribe(&test, [&] { ++endings; });
    // The 5 s timer of the last case is still running; its end comes between 5.9 s and 7.9 s.
    test.RunFor(5.9);
    EXPECT_EQ(endings, 0);
    test.RunFor(2);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(timer.GetTimeRemainingShortened(), "0m:00s");
}

}  // namespace
}  // namespace orb
