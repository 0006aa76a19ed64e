#include "content/courses/arena/arena_level.h"
#include "engine/platform/files.h"
#include "play/play_test.h"

namespace orb {
namespace {

/// An arena course of these segments, under way.
struct ArenaWalls : PlayTest {
    void Start(const std::string& segments) {
        const std::string file = folder.Path() + "/walled.json";
        WriteFileAtomically(file, R"({"arena": 1, "width": 5, "segments": [{"kind": "start", "walls": "both"}, )" +
                                      segments + R"(, {"kind": "finish"}]})");
        Play(ArenaLevelTemplate(file));
        Swipe({0, 0.02f});
        ASSERT_TRUE(Game::IsPlaying());
    }

    TemporaryFolder folder;
};

// Spin that gripped a wall used to lift a fast ball nearly over it.
TEST_F(ArenaWalls, AFastBallThatHitsAWallRollsOnBesideIt) {
    Start(R"({"kind": "floor", "length": 40, "walls": "both"})");
    const Vector3 start = Position();
    for (const float speed : {8.0f, 14.0f, 20.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            PutRolling(start + kForward * 10.0f, (kRight * side + kForward * 0.3f) * speed);
            float highest = 0;
            for (int frame = 0; frame < 60; ++frame) {
                game->Wait(1.0 / 60);
                highest = std::max(highest, Position().y - start.y);
            }
            EXPECT_LT(highest, 0.1f) << speed << " to " << side;
            EXPECT_NEAR(Position().y, start.y, 0.05f) << speed << " to " << side;
            EXPECT_LT(std::abs(Position().x - start.x), 2.5f) << speed << " to " << side;
        }
    }
}

// A ball that slid along the bar of a finish still shut went off the road past the bar's end.
TEST_F(ArenaWalls, ABallThatMeetsAShutFinishAtASlantStaysOnTheRoad) {
    Start(R"({"kind": "floor", "length": 12, "on": [{"kind": "button", "x": 1.5, "at": 6}]})");
    const Vector3 bar = Scene::Find("Level Finish")->FindChild("Bar")->Position();
    for (const float side : {-1.0f, 1.0f}) {
        PutRolling({bar.x - side, Position().y, bar.z - 3}, Vector3{side * 4, 0, 6});
        game->Wait(3);
        EXPECT_NEAR(Position().y, bar.y - 0.05f, 0.5f) << side;
        EXPECT_LT(Position().z, bar.z) << side;
    }
}

// A walled start had no wall behind the spawn, and a ball pushed back from it rolled off the end.
TEST_F(ArenaWalls, ABallPushedBackFromAWalledStartStaysOnIt) {
    Start(R"({"kind": "floor", "length": 10})");
    const Vector3 spawn = Position();
    PutRolling(spawn, -kForward * 10.0f);
    game->Wait(2);
    EXPECT_NEAR(Position().y, spawn.y, 0.05f);
    EXPECT_GT(Position().z, spawn.z - 3);
}

// The walls of a slope lean with it: a ball sent across it, downhill or up, is held on the road.
TEST_F(ArenaWalls, ASlopesWallsHoldABallThatCrossesIt) {
    Start(R"({"kind": "floor", "length": 6}, {"kind": "slope", "length": 12, "rise": -2, "walls": "both"},
             {"kind": "floor", "length": 6}, {"kind": "slope", "length": 12, "rise": 2, "walls": "both"})");
    const Vector3 spawn = Position();
    // The middles of the two slopes, from the spawn.
    for (const float ahead : {16.0f, 34.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            PutRolling(spawn + Vector3(0, -0.8f, ahead), (kRight * side + kForward * 0.2f) * 10.0f);
            game->Wait(0.5);
            EXPECT_LT(std::abs(Position().x - spawn.x), 2.5f) << ahead << " to " << side;
            EXPECT_GT(Position().y, spawn.y - 2.3f) << ahead << " to " << side;
        }
    }
}

/// A ball that comes along the wall of a wider road, from the spawn, to where a narrower walled road goes on.
struct NarrowingRoad {
    const char* wider;
    Vector3 from;    ///< Beside the wider road's wall.
    Vector3 way;     ///< Of the narrower road.
    Vector3 middle;  ///< A little way on along the narrower road's middle.
};

struct ArenaLeadIns : ArenaWalls, testing::WithParamInterface<NarrowingRoad> {};

// Where a walled road narrows, the narrower road's wall used to end square in the way of a ball that came along the
// wider one's wall, and after a corner there was a gap beside it: the ball was stopped, or fell off there.
TEST_P(ArenaLeadIns, ABallAlongAWallIsLedIntoTheNarrowerRoad) {
    const NarrowingRoad& road = GetParam();
    Start(std::string(road.wider) + R"(, {"kind": "floor", "length": 14, "width": 3, "walls": "both"})");
    const Vector3 spawn = Position();
    PutRolling(spawn + road.from, road.way * 6.0f);
    game->Wait(1.5);
    const Vector3 fromMiddle = Position() - spawn - road.middle;
    EXPECT_NEAR(fromMiddle.y, 0, 0.05f);
    EXPECT_GT(dot(fromMiddle, road.way), 0);
    EXPECT_LT(length(fromMiddle - road.way * dot(fromMiddle, road.way)), 1.05f);
}

// The narrower road starts 17 on from the spawn, or, after the corner, which is 5 square and 13 on, 2.5 to the right.
INSTANTIATE_TEST_SUITE_P(
    Roads, ArenaLeadIns,
    testing::Values(
        NarrowingRoad{R"({"kind": "floor", "length": 10, "walls": "both"})", {1.95f, 0, 12}, kForward, {0, 0, 18}},
        NarrowingRoad{R"({"kind": "floor", "length": 10, "walls": "both"})", {-1.95f, 0, 12}, kForward, {0, 0, 18}},
        NarrowingRoad{R"({"kind": "floor", "length": 6, "walls": "both"}, {"kind": "right", "walls": true})",
                      {-1, 0, 17.45f},
                      kRight,
                      {3.5f, 0, 15.5f}}));

}  // namespace
}  // namespace orb
