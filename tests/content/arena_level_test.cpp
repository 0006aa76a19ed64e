#include "content/courses/arena/arena_level.h"

#include <gmock/gmock.h>

#include "content/courses/course_file.h"
#include "content/courses/racing_line.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/files.h"
#include "play/course/level_controller.h"
#include "play/layers.h"
#include "play/run/game.h"
#include "support/test_engine.h"

namespace orb {
namespace {

class ArenaLevelTest : public testing::Test {
protected:
    SceneObject& Build(const std::string& segments) {
        const std::string file = folder.Path() + "/arena.json";
        WriteFileAtomically(file, R"({"arena": 1, "segments": [)" + segments + "]}");
        return ArenaLevelTemplate(file).Instantiate();
    }

    TestEngine test;
    TemporaryFolder folder;
};

TEST_F(ArenaLevelTest, RefusesAWrongFileByItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": "floor", "length": 5})", R"(segment 1 (floor): field "kind")"},
        {R"({"kind": "start"}, {"kind": "floor", "length": -5})", R"(segment 2 (floor): field "length")"},
        {R"({"kind": "start"}, {"kind": "left", "colour": 1})", R"(segment 2 (left): field "colour")"},
        {R"({"kind": "start"}, {"kind": "gap", "gap": 30})", R"(segment 2 (gap): field "gap")"},
        {R"({"kind": "start"})", R"(field "segments")"},
    };
    for (const auto& [segments, place] : cases) {
        const auto build = [this, text = segments] { Build(text); };
        EXPECT_THAT(build, testing::ThrowsMessage<CourseError>(testing::HasSubstr(place)));
        EXPECT_THAT(Scene::Roots(), testing::IsEmpty());
    }
}

TEST_F(ArenaLevelTest, LevelsAreFoundWhereTheGameLooksForThem) {
    RegisterArenaLevels();
    const auto level = Assets::Load<Template>(Game::LevelPath(1));
    ASSERT_TRUE(level);
    EXPECT_GT(level->Instantiate().Require<LevelController>().GetLength(), 0);
}

/// Each bend is upward, or gentle enough for the ball's weight to follow; so any air under it comes from a joint.
TEST_F(ArenaLevelTest, BallCrossesJointsAtFullSpeedWithoutAHop) {
    const char* roads[] = {
        R"({"kind": "floor", "length": 3}, {"kind": "floor", "length": 2, "ice": true}, {"kind": "floor", "length": 3})",
        R"({"kind": "slope", "length": 16, "rise": 0.5}, {"kind": "floor", "length": 8},
           {"kind": "slope", "length": 16, "rise": -0.5})",
        R"({"kind": "rails", "length": 10}, {"kind": "rails", "length": 4}, {"kind": "rails", "length": 16, "rise": 0.5},
           {"kind": "rails", "length": 8})",
    };
    for (const bool isMerged : {false, true}) {
        for (const std::string road : roads) {
            SceneObject& level = Build(R"({"kind": "start"}, {"kind": "right"}, {"kind": "floor", "length": 6}, )" +
                                       road + R"(, {"kind": "floor", "length": 6}, {"kind": "finish"})");
            if (isMerged) level.Require<LevelController>().StartLevel();
            test.RunFrames(2);
            ASSERT_EQ(level.FindChild("Floors Combined") != nullptr, isMerged);

            SceneObject& ball = level.AddChild("Ball", {2, 0.5f, 12});
            ball.Add<SphereCollider>().material = {.friction = 1.4f, .bounciness = 0.2f};
            auto& body = ball.Add<RigidBody>();
            const float end = level.FindChild("Level Finish")->Position().x - 7;
            int framesInAir = 0;
            ASSERT_TRUE(test.RunUntil([&] {
                body.SetVelocity({RacingLine::kCruise, body.Velocity().y, body.Velocity().z});
                // The rails' groove is a step down, which the ball takes in the first three units.
                const bool isSettling = road.find("rails") != road.npos && body.Position().x < 11.5f;
                framesInAir += !isSettling && !Physics::OverlapsSphere(body.Position(), 0.525f, layer::kGround);
                return body.Position().x > end;
            }));
            EXPECT_EQ(framesInAir, 0) << road << isMerged;
            EXPECT_NEAR(body.Position().z, 12, 0.05f) << road << isMerged;
            level.DestroyNow();
        }
    }
}

}  // namespace
}  // namespace orb
