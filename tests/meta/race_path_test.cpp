#include <gtest/gtest.h>

#include "meta/race/map_point.h"
#include "play/recording/game_recorder_player.h"
#include "support/test_engine.h"

namespace orb {
namespace {

/// A zigzag of three legs, ten long each: east, north and east again, on a root that stands 5 east.
class RacePathTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject& root = Scene::Create("Race", {5, 0, 0}).SetActive(false);
        path = root.Add<Map_Point>();
        path->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {20, 0, 10}};
        root.SetActive(true);
        racer = Scene::Create("Racer").Add<GameRecorderPlayer>();
        racer->isplayer = true;
    }

    /// Follows the racer, at a place in the root's space, for a frame.
    void FollowAt(const Vector3& place) {
        racer->Object().SetPosition(place + Vector3(5, 0, 0));
        path->Follow(*racer);
    }

    TestEngine engine;
    Ref<Map_Point> path;
    Ref<GameRecorderPlayer> racer;
};

TEST_F(RacePathTest, ProgressIsMeasuredAlongTheSegmentOfTheRacer) {
    struct Case {
        Vector3 place;
        int segment;
        float progress;
    };
    const Case cases[] = {
        {{4, 3, -2}, 0, 4},
        {{9, 0, 4}, 1, 14},
        {{10, 0, 25}, 1, 35},  // Beyond its end
        {{-2, 0, 0}, 0, -2},   // Behind the start
    };
    for (const auto& [place, segment, progress] : cases) {
        EXPECT_FLOAT_EQ(path->GetCurrentProgress(place + Vector3(5, 0, 0), segment), progress) << place.x;
    }
}

TEST_F(RacePathTest, ARacerChangesSegmentByOneAFrameAndStaysOnThePath) {
    struct Step {
        Vector3 place;
        int segment;
        float progress;
    };
    const Step steps[] = {
        {{15, 0, 12}, 1, 22},                       // Two legs ahead: first measured on the next one
        {{15, 0, 12}, 2, 25},                       // and caught up with a frame later.
        {{25, 0, 10}, 2, 35},                       // Past the last marker it keeps the last leg.
        {{4, 0, 0}, 1, 10},                         // Back at the first leg it goes back one a frame,
        {{4, 0, 0}, 0, 4},    {{-3, 0, 0}, 0, -3},  // but never before the first.
    };
    for (const auto& [place, segment, progress] : steps) {
        FollowAt(place);
        EXPECT_EQ(racer->index_pos, segment) << place.x << ", " << place.z;
        EXPECT_FLOAT_EQ(racer->Process, progress) << place.x << ", " << place.z;
    }
}

TEST_F(RacePathTest, TheMarkersAroundAPlaceAreThoseOfItsSegment) {
    const std::pair<Vector3, std::pair<int, int>> cases[] = {
        {{1, 0, 1}, {0, 1}},   {{9, 0, 1}, {0, 1}}, {{10, 0, 3}, {1, 2}},  // Just at the end of a segment
        {{11, 0, -1}, {1, 2}}, {{9, 0, 9}, {1, 2}}, {{11, 0, 10.5f}, {2, 3}}, {{19, 0, 9}, {2, 3}},
    };
    for (const auto& [place, markers] : cases) {
        EXPECT_EQ(path->Get2ClosestPoints(place + Vector3(5, 0, 0)), markers) << place.x << ", " << place.z;
    }
}

}  // namespace
}  // namespace orb
