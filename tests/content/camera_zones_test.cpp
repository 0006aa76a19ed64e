#include "content/courses/arena/arena_level.h"
#include "content/stage/play_rig.h"
#include "engine/platform/files.h"
#include "engine/render/scene_camera.h"
#include "level/platforms/platform_mobile.h"
#include "play/course/checkpoint_instant.h"
#include "play/play_test.h"

namespace orb {
namespace {

/// An arena course of these segments, between a start and a finish, under way.
struct CameraZones : PlayTest {
    void Start(const std::string& head, const std::string& segments) {
        const std::string file = folder.Path() + "/course.json";
        WriteFileAtomically(file,
                            head + R"("segments": [{"kind": "start"}, )" + segments + R"(, {"kind": "finish"}]})");
        Play(ArenaLevelTemplate(file));
        Swipe({0, 0.02f});
        ASSERT_TRUE(Game::IsPlaying());
    }

    TemporaryFolder folder;
};

// A player who ran into a right-angle corner's outer wall was left looking into it, with no way on to be seen.
TEST_F(CameraZones, ABallStoppedAgainstACornersOuterWallIsShownTheWayRound) {
    Start(R"({"arena": 1, "width": 5, )",
          R"({"kind": "floor", "length": 10, "walls": "both"}, {"kind": "right", "walls": true},
             {"kind": "floor", "length": 10, "walls": "both"}, {"kind": "left", "walls": true},
             {"kind": "floor", "length": 10, "walls": "both"})");
    // Straight on into the first corner's far wall, then along the road out of it into the second's.
    for (const auto& [heading, turn] : {std::pair{0.0f, 1.0f}, {90.0f, -1.0f}}) {
        PutRolling(Position(), Euler(0, heading, 0) * Vector3(0, 0, 9));
        ASSERT_TRUE(game->WaitUntil([] { return length(Velocity()) < 0.2f; }));
        game->Wait(2);
        const float round = DeltaAngle(heading, Camera().currentAngleHorizontal) * turn;
        EXPECT_GT(round, 30) << "from " << heading;
        EXPECT_LT(round, 90.5f) << "from " << heading;
    }
}

// Stopped in the outer corner of arena level 8's fourth corner, the ball had the eye behind the outer wall, pulled in
// against it so that the wall filled the picture.
TEST_F(CameraZones, ABallStoppedInACornersOuterCornerLeavesTheEyeInTheOpen) {
    Start(R"({"arena": 2, "width": 5, )",
          R"({"kind": "floor", "length": 6, "walls": "both", "on": [{"kind": "arch"}]}, {"kind": "left", "walls": true},
             {"kind": "checkpoint", "walls": "both"}, {"kind": "floor", "length": 14, "walls": "both"})");
    PutRolling(Position() + Vector3(2, 0, 0), {0, 0, 9});
    ASSERT_TRUE(game->WaitUntil([] { return length(Velocity()) < 0.2f; }));
    game->Wait(2);
    ASSERT_EQ(Camera().horizontalFollow, CameraHorizontalFollowMode::fix);
    EXPECT_GT(length(Camera().camera->Object().Position() - Position()), 0.8f * Camera().currentDistance);
    EXPECT_LE(std::abs(DeltaAngle(315, Camera().currentAngleHorizontal)), 60) << "still round the corner";
}

// A ball put back at a checkpoint just round a corner stood inside the corner's fixed view, so the camera showed it the
// corner's diagonal and not the road ahead, and a push "forward" sent it off the open side.
TEST_F(CameraZones, ABallPutBackRightAfterACornerIsShownTheRoadAhead) {
    Start(R"({"arena": 2, "width": 5, )",
          R"({"kind": "floor", "length": 10, "walls": "both"}, {"kind": "right", "walls": true},
             {"kind": "checkpoint", "walls": "both"}, {"kind": "floor", "length": 20})");
    const CheckpointInstant& gate = *Scene::Find<CheckpointInstant>();
    PutRolling(gate.spawnPosition - Vector3(1.5f, 0, 0), {6, 0, 0});
    ASSERT_TRUE(game->WaitUntil([&] { return gate.IsActivated(); }));
    Ball().Object().SetPosition(Position() + Vector3(0, 0, 500));
    ASSERT_TRUE(game->WaitUntil([] { return Ball().initState || Ball().dying; }));
    game->Wait(3);
    ASSERT_TRUE(IsNear(Position(), gate.spawnPosition, 0.1f));
    EXPECT_EQ(Camera().horizontalFollow, CameraHorizontalFollowMode::normal);
    EXPECT_LT(std::abs(DeltaAngle(90, Camera().currentAngleHorizontal)), 10);
}

// Only the ball turns the camera: a crate or a deck in a zone set the view wherever the ball was.
TEST_F(CameraZones, OnlyTheBallSetsAZoneOff) {
    PlayOnFloor(2000, [](SceneObject& root) {
        SceneObject& zone = root.AddChild("Zone", {0, 0, 40}).SetLocalRotation(Euler(0, 90, 0));
        zone.Add<BoxCollider>(Vector3(8)).SetTrigger(true);
        zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
        SceneObject& crate = root.AddChild("Crate", {-8, 0.5f, 40});
        crate.Add<BoxCollider>(kOne);
        crate.Add<RigidBody>().SetVelocity({8, 0, 0});
    });
    game->Wait(1);
    ASSERT_LT(std::abs(Scene::Find("Crate")->Position().x), 3) << "in the zone";
    EXPECT_EQ(Camera().horizontalFollow, CameraHorizontalFollowMode::normal);
    PutRolling({0, 0.5f, 30}, {0, 0, 8});
    game->Wait(1.5);
    EXPECT_EQ(Camera().horizontalFollow, CameraHorizontalFollowMode::fix);
}

/// Whether a place is inside a fixed view's box.
bool IsInAFixedView(const Vector3& place) {
    return std::ranges::any_of(Scene::FindAll<CameraViewTrigger>(), [&](const CameraViewTrigger* zone) {
        const auto& box = zone->Object().Require<BoxCollider>();
        const Vector3 local = zone->Object().InverseTransformPoint(place) - box.Center();
        return zone->cameraViewType == CameraHorizontalFollowMode::fix &&
               glm::all(glm::lessThanEqual(glm::abs(local), box.Size() / 2.0f));
    });
}

// A ball at the outer edge of a deck gone far aside left a view laid over the road alone, and came back into it
// ahead of its middle, where the camera looks back the way the ball came: it rode the deck back and forth.
TEST_F(CameraZones, AFerrysViewTakesInAllTheDecksWay) {
    Start(R"({"arena": 5, "width": 4, )", R"({"kind": "ferry", "travel": [7, 2, 4]}, {"kind": "floor", "length": 6})");
    const auto* deck = Scene::Find<PlatformMobile>();
    ASSERT_NE(deck, nullptr);
    const Vector3 half = deck->Object().Require<BoxCollider>().Size() / 2.0f;
    int outside = 0;
    for (float later = 0; later < 20; later += 0.25f) {
        for (const float x : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                const Vector3 corner = deck->Object().Rotation() * (half * Vector3(x, 1, z));
                outside += !IsInAFixedView(deck->PositionIn(later) + corner + kUp * kBallRadius);
            }
        }
    }
    EXPECT_EQ(outside, 0) << "corners of the deck outside the view, over its runs to and fro";
}

}  // namespace
}  // namespace orb
