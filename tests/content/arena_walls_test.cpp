#include "content/courses/arena/arena_level.h"
#include "content/stage/play_rig.h"
#include "engine/platform/files.h"
#include "play/play_test.h"

namespace orb {
namespace {

/// A straight walled floor of the arena, under way.
struct ArenaWalls : PlayTest {
    void SetUp() override {
        const std::string file = folder.Path() + "/walled.json";
        WriteFileAtomically(file, R"({"arena": 1, "width": 5, "segments": [{"kind": "start", "walls": "both"},
            {"kind": "floor", "length": 40, "walls": "both"}, {"kind": "finish"}]})");
        Play(ArenaLevelTemplate(file));
        Swipe({0, 0.02f});
        ASSERT_TRUE(Game::IsPlaying());
    }

    TemporaryFolder folder;
};

// Spin that gripped a wall used to lift a fast ball nearly over it.
TEST_F(ArenaWalls, AFastBallThatHitsAWallRollsOnBesideIt) {
    const Vector3 start = Position();
    for (const float speed : {8.0f, 14.0f, 20.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            Ball().Freeze();
            Ball().Object().SetPosition(start + kForward * 10.0f);
            const Vector3 velocity = (kRight * side + kForward * 0.3f) * speed;
            Ball().rigidbody->SetVelocity(velocity);
            Ball().rigidbody->SetAngularVelocity(cross(kUp, velocity) / kBallRadius);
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

}  // namespace
}  // namespace orb
