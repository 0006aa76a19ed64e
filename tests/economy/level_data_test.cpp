/*
 * Checks how a finishing time turns into points and how a level's record books its starts,
 * including its text form.
 */
#include "economy/level_data.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(LevelDataTest, ATimeOnALimitEarnsThatPoint) {
    // A limit counts as met: 24 s earns 2 points but 24.01 s only 1. Zero means no time and gives
    // -1.
    const std::pair<float, int> cases[] = {{0, -1}, {31.5f, 0}, {31, 1}, {24.01f, 1}, {24, 2}, {12, 4}, {9, 5}, {5, 5}};
    for (const auto& [seconds, points] : cases) {
        EXPECT_EQ(PointsForTime(EconomySettings::timesForLevel.at(1), seconds), points) << seconds;
    }
    for (const auto& [level, times] : EconomySettings::timesForLevel) EXPECT_TRUE(AreValidPointTimes(times)) << level;
}

TEST(LevelDataTest, StartsAreBookedToThePointsThatTheyWon) {
    const struct {
        int starts;
        float seconds;
        int points;
        const char* record;
    } visits[] = {
        {3, 20, 2, "0;20;2;0,0,3,-1,-1,-1;False"}, {1, 19.5f, 2, "0;19.5;2;0,0,3,1,-1,-1;False"},
        {1, 10, 4, "0;10;4;0,0,3,0,2,-1;False"},   {1, 8, 5, "0;8;5;0,0,3,0,2,1;False"},
        {4, 7, 5, "0;7;5;0,0,3,0,2,1;False"},
    };
    LevelData level = LevelData::Fresh(0);
    for (const auto& visit : visits) {
        for (int i = 0; i < visit.starts; ++i) level.CountAttempt();
        level.Improve(visit.seconds, visit.points);
        EXPECT_EQ(level.Encode(), visit.record);
        EXPECT_EQ(LevelData::Decode(visit.record), level);
    }
}

}  // namespace
}  // namespace orb
